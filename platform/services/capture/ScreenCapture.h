#pragma once
#include <functional>
#include <string>

#include "platform/reflect/SceneEvent.h"
#include "platform/scene/Component.h"
#include "platform/services/capture/CaptureResult.h"

namespace platform {

template <class T>
class TypeBuilder;

// The scene's screen-capture component: CaptureScreen() saves the whole frame being
// drawn to the pictures folder (through the engine's CaptureService) once the frame is
// done. onSaved gets the file's path, onFailed the reason; both also go to the log.
class ScreenCapture : public Component {
 public:
  static void Reflect(TypeBuilder<ScreenCapture>& t);

  void CaptureScreen();
  void CaptureScreen(std::function<void(const CaptureResult&)> done);
  const CaptureResult& LastResult() const { return last_; }
  std::string LastFile() const { return last_.file.string(); }
  std::string LastError() const { return last_.error; }
  int Captures() const { return captures_; }

  SceneEvent onSaved, onFailed;

 private:
  CaptureResult last_;
  int captures_ = 0;
};

}  // namespace platform
