/*
 * Keeps the drawing size as a service of the current engine, created on first use; without an
 * engine, reads give 1280 x 720 and SetSize does nothing.
 */
#include "platform/render/Screen.h"

#include <memory>

#include "platform/core/Engine.h"
#include "platform/render/ScreenMetrics.h"

namespace platform {
namespace {

ScreenMetrics* Metrics() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  auto* m = e->Service<ScreenMetrics>();
  if (!m) m = &e->SetService(std::make_shared<ScreenMetrics>());
  return m;
}

}  // namespace

float Screen::Width() {
  auto* m = Metrics();
  return m ? m->width : 1280;
}

float Screen::Height() {
  auto* m = Metrics();
  return m ? m->height : 720;
}

void Screen::SetSize(float width, float height) {
  if (auto* m = Metrics()) {
    m->width = width;
    m->height = height;
  }
}

}  // namespace platform
