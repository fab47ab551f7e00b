/*
 * Enters the engine's component types, from transforms and rendering to interface, media and
 * capture, into the global type registry in one call. The types are listed by hand, so a new
 * engine component needs both its include and a line here.
 */
#include "platform/core/RegisterPlatformTypes.h"

#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/services/capture/ScreenCapture.h"
#include "platform/services/scratch/ScratchCard.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CoverScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace platform {

void RegisterPlatformTypes() {
  // Bound as a reference, so that the entries go into the shared registry.
  auto& r = TypeRegistry::Global();
  r.Register<Transform>();
  r.Register<Camera>();
  r.Register<SpriteRenderer>();
  r.Register<Canvas>();
  r.Register<RectTransform>();
  r.Register<CanvasGroup>();
  r.Register<Image>();
  r.Register<CoverScreen>();
  r.Register<Text>();
  r.Register<Button>();
  r.Register<Toggle>();
  r.Register<Scrollbar>();
  r.Register<ScrollRect>();
  r.Register<EventTrigger>();
  r.Register<BoxCollider2D>();
  r.Register<Animator>();
  r.Register<AudioSource>();
  r.Register<ParticleSystem>();
  r.Register<ScratchCard>();
  r.Register<ScreenCapture>();
}

}  // namespace platform
