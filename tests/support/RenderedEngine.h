#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/EventSystem.h"
#include "platform/render/Renderer.h"
#include "tests/support/TestEngine.h"

namespace testing_support {

// A headless engine with a headless renderer (1280 x 720 software picture), for tests
// that look at pixels or need what the renderer gives (GUI, capture).
class RenderedEngine {
 public:
  explicit RenderedEngine(platform::EngineOptions options = {}) : engine_(std::move(options)) {
    std::string error;
    renderer_ = platform::Renderer::Create(*engine_, {}, &error);
    if (!renderer_) ADD_FAILURE() << "no headless renderer: " << error;
  }
  ~RenderedEngine() {
    engine_->Shutdown();
    renderer_.reset();
  }

  TestEngine& Test() { return engine_; }
  platform::Engine& operator*() { return *engine_; }
  platform::Engine* operator->() { return &*engine_; }
  platform::Renderer& Renderer() { return *renderer_; }
  platform::EventSystem& Events() { return platform::EventSystem::Of(*engine_); }

  // Window pixels (origin top left) of a layout point (origin at the centre, y up).
  static platform::RawPointer At(platform::RawPointer::Phase phase, float lx, float ly) {
    return {phase, 640 + lx, 360 - ly, true, 1};
  }
  void Tap(float lx, float ly) {
    Events().Queue(At(platform::RawPointer::Phase::Down, lx, ly));
    engine_->Step();
    Events().Queue(At(platform::RawPointer::Phase::Up, lx, ly));
    engine_->Step();
  }

  struct Pixels {
    std::vector<std::uint8_t> rgba;
    int w = 0, h = 0;
    const std::uint8_t* At(int x, int y) const {
      return rgba.data() +
             (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
    }
  };
  // The last drawn frame, at window pixels.
  Pixels Read() {
    Pixels p;
    EXPECT_TRUE(renderer_->ReadPixels(p.rgba, p.w, p.h));
    return p;
  }

 private:
  TestEngine engine_;
  std::unique_ptr<platform::Renderer> renderer_;
};

}  // namespace testing_support
