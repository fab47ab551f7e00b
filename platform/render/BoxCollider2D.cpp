/*
 * Publishes the collider's size and offset to the reflection system as named fields.
 */
#include "platform/render/BoxCollider2D.h"

#include "platform/reflect/TypeBuilder.h"

namespace platform {

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  t.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
}

}  // namespace platform
