/*
 * Puts the state shared by the whole run back to empty pictures, zeros and false.
 */
#include "game/core/tempVar.h"

#include "platform/reflect/TypeBuilder.h"

namespace game {

void tempVar::Reflect(platform::TypeBuilder<tempVar>&) {}

void tempVar::ResetForNewRun() {
  Levels = {};
  stage = {};
  boy = {};
  girl = {};
  cake = {};
  makeup = {};
  isErase = false;
  curYoga = curGym = 0;
}

}  // namespace game
