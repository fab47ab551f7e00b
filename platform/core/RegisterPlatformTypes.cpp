#include "platform/core/RegisterPlatformTypes.h"

#include "platform/media/Animator.h"
#include "platform/media/AudioSource.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RegisterPlatformTypes() {
  auto& r = TypeRegistry::Global();
  r.Register<Transform>();
  r.Register<Camera>();
  r.Register<SpriteRenderer>();
  r.Register<Canvas>();
  r.Register<RectTransform>();
  r.Register<CanvasGroup>();
  r.Register<Image>();
  r.Register<Animator>();
  r.Register<AudioSource>();
  r.Register<ParticleSystem>();
}

}  // namespace platform
