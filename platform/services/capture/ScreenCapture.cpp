/*
 * Passes a capture request to the engine's CaptureService and brings the result back to the
 * component: it is stored, then raised as an event, then given to the caller's callback.
 */
#include "platform/services/capture/ScreenCapture.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/scene/detail/World.h"
#include "platform/services/capture/CaptureService.h"

namespace platform {

// CaptureScreen has two overloads, so the cast names the one without arguments.
void ScreenCapture::Reflect(TypeBuilder<ScreenCapture>& t) {
  t.Field("onSaved", &ScreenCapture::onSaved)
      .Field("onFailed", &ScreenCapture::onFailed)
      .ReadOnly("lastFile", &ScreenCapture::LastFile)
      .ReadOnly("lastError", &ScreenCapture::LastError)
      .ReadOnly("captures", &ScreenCapture::Captures)
      .Op("CaptureScreen", static_cast<void (ScreenCapture::*)()>(&ScreenCapture::CaptureScreen));
}

void ScreenCapture::CaptureScreen() { CaptureScreen({}); }

void ScreenCapture::CaptureScreen(std::function<void(const CaptureResult&)> done) {
  // The picture is taken at the end of the frame; this component may be gone by then.
  std::weak_ptr<Component> self = weak_from_this();
  CaptureService::Of(Engine::Current()).Capture([self, done = std::move(done)](const CaptureResult& r) {
    auto alive = std::static_pointer_cast<ScreenCapture>(self.lock());
    if (alive && alive->Alive()) {
      // Stored before the event is raised, so a handler that reads lastFile or captures already
      // sees this capture.
      alive->last_ = r;
      ++alive->captures_;
      detail::World::Guard(*alive, r.ok ? "onSaved" : "onFailed", [&] {
        if (r.ok) alive->onSaved.Invoke(Arg(r.file.string()));
        else alive->onFailed.Invoke(Arg(r.error));
      });
    }
    // Outside the check above: the caller gets the result even when the component is gone.
    if (done) done(r);
  });
}

}  // namespace platform
