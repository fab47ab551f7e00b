/*
 * Compresses and saves pictures on one worker thread. Write opens the file and queues a job under
 * the mutex, Run takes jobs in order and works on them with the mutex released, and Finish and the
 * destructor wait until the queue is empty and nothing is busy. A failed job surfaces at the next
 * Write or Finish.
 */
#include "platform/render/ScreenshotWriter.h"

#include "platform/render/PngWriter.h"

namespace platform {

ScreenshotWriter::~ScreenshotWriter() {
  {
    std::unique_lock<std::mutex> lock(mutex_);
    // Queued files are finished before stop_ is set, so destruction lasts as long as the remaining
    // work.
    done_.wait(lock, [this] { return queue_.empty() && !busy_; });
    stop_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool ScreenshotWriter::TakeFailure(std::string* error) {
  if (failure_.empty()) return true;
  if (error) *error = failure_;
  failure_.clear();
  return false;
}

bool ScreenshotWriter::Write(const std::string& path, std::vector<std::uint8_t> rgba, int width, int height,
                             std::string* error) {
  if (width <= 0 || height <= 0 ||
      rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
    if (error) *error = "empty picture";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    if (error) *error = "cannot open " + path + " for writing";
    return false;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  // Taking an earlier file's failure also clears it, so it refuses this one picture and not the
  // next.
  if (!TakeFailure(error)) {
    std::fclose(f);
    return false;
  }
  // With one job being compressed and two queued, a further Write waits here until the worker pops
  // one.
  done_.wait(lock, [this] { return queue_.size() < 2; });
  queue_.push_back({path, f, std::move(rgba), width, height});
  if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
  lock.unlock();
  wake_.notify_all();
  return true;
}

bool ScreenshotWriter::Finish(std::string* error) {
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [this] { return queue_.empty() && !busy_; });
  return TakeFailure(error);
}

std::vector<std::uint8_t> ScreenshotWriter::Buffer() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::move(spare_);
}

void ScreenshotWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    // Encoding runs unlocked; busy_ keeps Finish waiting for the job already popped.
    lock.unlock();
    done_.notify_all();  // room in the queue
    std::string why;
    std::vector<std::uint8_t> bytes;
    const bool ok =
        PngWriter::Encode(job.rgba.data(), job.width, job.height, job.width * 4, PngWriter::kFastest, bytes, &why)
            ? PngWriter::Save(job.file, job.path, bytes, &why)
            : (std::fclose(job.file), false);
    lock.lock();
    if (!ok && failure_.empty()) failure_ = job.path + ": " + why;
    spare_ = std::move(job.rgba);
    busy_ = false;
    done_.notify_all();
  }
}

}  // namespace platform
