/*
 * Polls the live loading screen each frame and turns its progress into the width of the fill
 * object.
 */
#include "kit/scenes/LoadingProgressBar.h"

#include <algorithm>

#include "kit/scenes/LoadingScreen.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/ui/RectTransform.h"

namespace Oskavel::LoadingScreen::Impl {

void LoadingProgressBar::Reflect(platform::TypeBuilder<LoadingProgressBar>& t) {
  t.Field("_fill", &LoadingProgressBar::_fill).Field("_fullWidth", &LoadingProgressBar::_fullWidth);
}

void LoadingProgressBar::Update() {
  if (!_fill) return;
  auto* rect = _fill.GetComponent<platform::RectTransform>();
  if (!rect) return;
  LoadingScreen* screen = LoadingScreen::Instance();
  // With no screen the bar is empty. Progress 45 and a full width of 200 give 0.45 and a width of
  // 90; the height is kept.
  float fraction = std::clamp((screen ? screen->Progress() : 0.0f) / 100.0f, 0.0f, 1.0f);
  platform::Vec2 size = rect->SizeDelta();
  rect->SetSizeDelta({_fullWidth * fraction, size.y});
}

}  // namespace Oskavel::LoadingScreen::Impl
