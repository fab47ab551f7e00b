/*
 * Decodes picture files on worker threads and hands the surfaces over by key. Prefetch adds jobs
 * to jobs_ and their keys to queue_; Run picks a key, decodes with the lock released and stores
 * the result, which Take, TakeDecoded or Read then collects. A job goes from queued to started to
 * done, and one that is started but not done stays in jobs_. mutex_ guards the jobs, the queue,
 * the stop flag and the texture formats.
 */
#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace platform {

PictureDecoder::PictureDecoder(int workers) {
  for (int i = 0; i < workers; ++i) workers_.emplace_back([this] { Run(); });
}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Joined before the surfaces are freed, because a worker in the middle of a decode still stores
  // its result in jobs_.
  for (auto& w : workers_) w.join();
  for (auto& [key, job] : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

PictureDecoder& PictureDecoder::Of(Engine& engine) {
  if (auto* d = engine.Service<PictureDecoder>()) return *d;
  return engine.SetService(std::make_shared<PictureDecoder>());
}

int PictureDecoder::DefaultWorkers() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // With 2 cores this gives 1 and with 8 it gives 3; an unknown count is reported as 0, and the
  // resulting -1 is raised to 1.
  return std::clamp(cores - 1, 1, 3);
}

std::string PictureDecoder::FileAt(const std::filesystem::path& file, int density) {
  if (density == 1) {
    // At density 1, art/cat.png becomes art/1x/cat.png if that file exists; otherwise the path is
    // returned unchanged.
    std::filesystem::path small = file.parent_path() / "1x" / file.filename();
    std::error_code ec;
    if (std::filesystem::is_regular_file(small, ec)) return small.string();
  }
  return file.string();
}

void PictureDecoder::SetTextureFormats(std::vector<std::uint32_t> formats) {
  std::lock_guard<std::mutex> lock(mutex_);
  textureFormats_ = std::move(formats);
}

SDL_Surface* PictureDecoder::ForUpload(SDL_Surface* s, const std::vector<std::uint32_t>& formats) {
  if (!s || !s->format || formats.empty()) return s;
  const Uint32 have = s->format->format;
  // Palettes and colour keys are left to SDL, which turns them into alpha its own way.
  if (SDL_ISPIXELFORMAT_INDEXED(have) || SDL_HasColorKey(s)) return s;
  if (std::find(formats.begin(), formats.end(), have) != formats.end()) return s;
  const bool alpha = s->format->Amask != 0;
  for (const std::uint32_t f : formats) {
    // FourCC (YUV) formats count as having no alpha, so without this test an opaque picture could
    // be converted to one. An opaque 24-bit picture offered ARGB8888 then RGB888 skips the first
    // and takes the second.
    if (SDL_ISPIXELFORMAT_FOURCC(f) || SDL_ISPIXELFORMAT_ALPHA(f) != alpha) continue;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, f, 0);
    if (!converted) return s;
    SDL_FreeSurface(s);
    return converted;
  }
  return s;
}

// Call without holding mutex_, which is locked here just to copy the formats, so loading and
// converting block nobody. An unreadable file gives null and opaque false.
SDL_Surface* PictureDecoder::Decode(const std::string& file, bool& opaque) {
  SDL_Surface* s = IMG_Load(file.c_str());
  opaque = s && Renderer::Opaque(s);
  std::vector<std::uint32_t> formats;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    formats = textureFormats_;
  }
  return ForUpload(s, formats);
}

// The caller holds mutex_. Unfinished jobs are passed over, since whoever is decoding one looks it
// up again to store the result.
void PictureDecoder::DropDoneLocked() {
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.done) {
      if (it->second.surface) SDL_FreeSurface(it->second.surface);
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureDecoder::DropUntaken() {
  std::lock_guard<std::mutex> lock(mutex_);
  DropDoneLocked();
}

void PictureDecoder::Prefetch(const std::vector<std::pair<std::string, std::string>>& keyedFiles) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    std::map<std::string, Job> again;
    // Finished jobs asked for again are set aside so that the drop below does not free them. With
    // a and b done and a call for b and c, a is freed, b keeps its surface and c is queued.
    for (const auto& [key, file] : keyedFiles)
      if (auto it = jobs_.find(key); it != jobs_.end() && it->second.done) again.insert(jobs_.extract(it));
    DropDoneLocked();
    jobs_.merge(again);
    for (const auto& [key, file] : keyedFiles) {
      // Skips repeated keys in the list as well as jobs still queued or decoding from an earlier
      // call.
      if (jobs_.count(key)) continue;
      jobs_[key].file = file;
      queue_.push_back(key);
    }
  }
  wake_.notify_all();
}

SDL_Surface* PictureDecoder::Take(const std::string& key, bool& opaque) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) return nullptr;
  if (!it->second.started) {
    // Needed now: quicker read here than waiting behind the others.
    std::erase(queue_, key);
    jobs_.erase(it);
    return nullptr;
  }
  // finished_ is shared by all jobs, so a wake-up may be for another one; the predicate checks
  // this job's own flag.
  finished_.wait(lock, [&] { return it->second.done; });
  SDL_Surface* s = it->second.surface;
  opaque = it->second.opaque;
  jobs_.erase(it);
  return s;
}

SDL_Surface* PictureDecoder::TakeDecoded(const std::string& key, bool& opaque, bool& later) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = jobs_.find(key);
  later = it != jobs_.end() && !it->second.done;
  // An unreadable job is not erased here; it stays until Take, Read or a drop removes it.
  if (it == jobs_.end() || !it->second.done || !it->second.surface) return nullptr;
  SDL_Surface* s = it->second.surface;
  opaque = it->second.opaque;
  jobs_.erase(it);
  return s;
}

// When the surface comes from a job, `use` runs with mutex_ held, so it must not call back into
// methods that lock it, and workers wait until it returns.
bool PictureDecoder::Read(const std::string& key, const std::function<void(SDL_Surface*)>& use, std::string* why) {
  // Read here and lent for the call only.
  auto readHere = [&] {
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> s(IMG_Load(FileAt(key, density_).c_str()), &SDL_FreeSurface);
    if (!s) {
      if (why) *why = IMG_GetError();
      return false;
    }
    use(s.get());
    return true;
  };
  std::unique_lock<std::mutex> lock(mutex_);
  auto it = jobs_.find(key);
  if (it == jobs_.end()) {
    lock.unlock();
    return readHere();
  }
  if (!it->second.started) {
    // Decoded here, and kept like a worker's result for the texture that may follow.
    std::erase(queue_, key);
    // Set before unlocking, so that a concurrent Take waits for this decode instead of erasing the
    // job.
    it->second.started = true;
    const std::string file = it->second.file;
    lock.unlock();
    bool opaque = false;
    SDL_Surface* s = Decode(file, opaque);
    lock.lock();
    it = jobs_.find(key);  // only done jobs leave, so it is still there
    it->second.surface = s;
    it->second.opaque = opaque;
    it->second.done = true;
    finished_.notify_all();
  }
  finished_.wait(lock, [&] { return it->second.done; });
  if (!it->second.surface) {
    // Nothing kept: read again here for the reason (whoever takes it next reads it too).
    jobs_.erase(it);
    lock.unlock();
    return readHere();
  }
  // The surface is only read; the lock keeps a concurrent drop from freeing it.
  use(it->second.surface);
  return true;
}

std::size_t PictureDecoder::Pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return jobs_.size();
}

void PictureDecoder::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (stop_) return;
    const std::string key = queue_.front();
    queue_.pop_front();
    auto it = jobs_.find(key);
    if (it == jobs_.end()) continue;
    const std::string file = it->second.file;
    // From here until done is set, Take and Read wait for this result and drops leave the job
    // alone.
    it->second.started = true;
    lock.unlock();
    bool opaque = false;
    SDL_Surface* s = Decode(file, opaque);
    lock.lock();
    // The job may have been dropped meanwhile; jobs_ only loses done jobs, and this one
    // is not done, so it is still there.
    it = jobs_.find(key);
    if (it == jobs_.end()) {
      if (s) SDL_FreeSurface(s);
      continue;
    }
    it->second.surface = s;
    it->second.opaque = opaque;
    it->second.done = true;
    finished_.notify_all();
  }
}

}  // namespace platform
