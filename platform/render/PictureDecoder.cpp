#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/render/Renderer.h"

namespace platform {

PictureDecoder::PictureDecoder() : worker_([this] { Run(); }) {}

PictureDecoder::~PictureDecoder() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  worker_.join();
  for (auto& [key, job] : jobs_)
    if (job.surface) SDL_FreeSurface(job.surface);
}

void PictureDecoder::DropUntaken() {
  for (auto it = jobs_.begin(); it != jobs_.end();) {
    if (it->second.done) {
      if (it->second.surface) SDL_FreeSurface(it->second.surface);
      it = jobs_.erase(it);
    } else {
      ++it;
    }
  }
}

void PictureDecoder::Prefetch(const std::vector<std::pair<std::string, std::string>>& keyedFiles) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    DropUntaken();
    for (const auto& [key, file] : keyedFiles) {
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
  finished_.wait(lock, [&] { return it->second.done; });
  SDL_Surface* s = it->second.surface;
  opaque = it->second.opaque;
  jobs_.erase(it);
  return s;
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
    it->second.started = true;
    lock.unlock();
    SDL_Surface* s = IMG_Load(file.c_str());
    const bool opaque = s && Renderer::Opaque(s);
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
