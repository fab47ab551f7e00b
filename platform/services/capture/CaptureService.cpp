/*
 * Reads the renderer's pixels, writes them to a new PNG and reports the outcome as a
 * CaptureResult. Outside a frame, Capture does this at once; inside one it queues the callback,
 * and a hook in the Gui phase empties the queue through RunPending. Both ways end in CaptureNow,
 * which needs a renderer set beforehand.
 */
#include "platform/services/capture/CaptureService.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/services/capture/CaptureFile.h"

namespace platform {

CaptureService::CaptureService(Engine& engine) : engine_(engine), self_(std::make_shared<CaptureService*>(this)) {}

CaptureService::~CaptureService() {
  *self_ = nullptr;
  // The hook's function holds a bare pointer to this object, so it must not outlive it.
  if (hook_) engine_.RemoveHook(hook_);
}

CaptureService& CaptureService::Of(Engine& engine) {
  if (auto* s = engine.Service<CaptureService>()) return *s;
  return engine.SetService(std::make_shared<CaptureService>(engine));
}

CaptureService& CaptureService::Install(Engine& engine, Renderer& renderer) {
  CaptureService& s = Of(engine);
  s.SetRenderer(&renderer);
  return s;
}

void CaptureService::SetRenderer(Renderer* renderer) {
  renderer_ = renderer;
  if (!renderer) return;
  std::weak_ptr<CaptureService*> self = self_;
  // The renderer is compared first: after a switch from A to B, the closing of A must leave B in
  // place.
  renderer->AddCloseListener([self, renderer] {
    if (auto s = self.lock(); s && *s && (*s)->renderer_ == renderer) (*s)->renderer_ = nullptr;
  });
}

std::filesystem::path CaptureService::Folder() const { return CaptureFile::Folder(engine_.Options().picturesDir); }

void CaptureService::Capture(Done done) {
  if (!engine_.InFrame()) {
    CaptureResult r = CaptureNow();
    if (done) done(r);
    return;
  }
  pending_.push_back(std::move(done));
  // Hooked in on first use, so it runs after the GUI pass that was installed before.
  if (!hook_) hook_ = engine_.AddHook(FramePhase::Gui, [this] { RunPending(); });
}

void CaptureService::RunPending() {
  // The queue is emptied before any callback runs, so one that asks for another capture adds to a
  // fresh list instead of changing the one being walked.
  auto work = std::move(pending_);
  pending_.clear();
  for (auto& done : work) {
    CaptureResult r = CaptureNow();
    if (done) done(r);
  }
}

CaptureResult CaptureService::CaptureNow() {
  CaptureResult r;
  auto fail = [&](const std::string& why) {
    r.ok = false;
    r.error = why;
    Log::Write("Screen capture failed: " + why);
    return r;
  };
  if (!renderer_) return fail("nothing is drawn (the game runs without a renderer)");
  std::vector<std::uint8_t> px;
  if (!renderer_->ReadPixels(px, r.width, r.height) || r.width <= 0 || r.height <= 0)
    return fail(std::string("the frame cannot be read: ") + SDL_GetError());

  std::filesystem::path file;
  std::string error;
  // The file is created only after the pixels are in hand, so a failed read leaves no empty
  // picture behind.
  int fd = CaptureFile::Create(Folder(), CaptureFile::BaseName(engine_.Clock().Now()), file, error);
  if (fd < 0) return fail(error);
  // On success the stream takes over the descriptor; it is closed by hand only when fdopen fails.
  FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    ::close(fd);
    std::filesystem::remove(file);
    return fail("cannot write " + file.string());
  }
  // The surface borrows the memory of px, which is why px is moved into the result only after the
  // surface is freed.
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), r.width, r.height, 32, r.width * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_RWops* rw = SDL_RWFromFP(out, SDL_TRUE);
  // The 0 keeps the stream open, so that the close below can be checked: buffered bytes may fail
  // to reach the disk only then.
  bool ok = s && rw && IMG_SavePNG_RW(s, rw, 0) == 0;
  std::string why = ok ? "" : std::string(IMG_GetError());
  if (rw) ok = SDL_RWclose(rw) == 0 && ok;
  else std::fclose(out);
  if (s) SDL_FreeSurface(s);
  if (!ok) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return fail("cannot write " + file.string() + (why.empty() ? "" : ": " + why));
  }
  r.ok = true;
  r.file = file;
  r.rgba = std::make_shared<const std::vector<std::uint8_t>>(std::move(px));
  Log::Write("Screen capture saved: " + file.string());
  return r;
}

}  // namespace platform
