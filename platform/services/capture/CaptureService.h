#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/services/capture/CaptureResult.h"

namespace platform {

class Engine;
class Renderer;

// Saves the renderer's whole frame as a PNG in the pictures folder (see CaptureFile).
// A capture asked for during a frame is taken once that frame is fully drawn, after its
// GUI pass, so what the frame changed (buttons hidden for the picture) shows. Every
// outcome goes to the caller's callback and to the log; a failure never throws.
class CaptureService {
 public:
  using Done = std::function<void(const CaptureResult&)>;

  explicit CaptureService(Engine& engine);
  ~CaptureService();
  CaptureService(const CaptureService&) = delete;
  CaptureService& operator=(const CaptureService&) = delete;

  // The engine's capture service (made on first use; without a renderer every capture fails).
  static CaptureService& Of(Engine& engine);
  // The same, capturing what this renderer draws.
  static CaptureService& Install(Engine& engine, Renderer& renderer);

  void SetRenderer(Renderer* renderer);
  // At the end of the frame under way (now, outside a frame).
  void Capture(Done done = {});
  // The pixels of the frame drawn last, now.
  CaptureResult CaptureNow();
  std::filesystem::path Folder() const;

 private:
  void RunPending();

  Engine& engine_;
  Renderer* renderer_ = nullptr;
  std::shared_ptr<CaptureService*> self_;  // lets the renderer's close listener outlive us
  std::vector<Done> pending_;
  int hook_ = 0;
};

}  // namespace platform
