/*
 * Gives the type builder each public field of SpriteRenderer under its member name; a new field
 * stays unknown to reflection until added here.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite)
      .Field("color", &SpriteRenderer::color)
      .Field("sortingLayer", &SpriteRenderer::sortingLayer)
      .Field("sortingOrder", &SpriteRenderer::sortingOrder)
      .Field("flipX", &SpriteRenderer::flipX)
      .Field("flipY", &SpriteRenderer::flipY);
}

}  // namespace platform
