/*
 * Forwards named operations to the fight or the dream controller and changes nothing itself. The
 * fight relays pass myID, so one controller can tell its characters apart; the television relay
 * passes no number.
 */
#include "game/levels/AnimControl.h"

#include "game/levels/DreamManager.h"
#include "game/levels/FightManager.h"
#include "platform/reflect/TypeBuilder.h"

namespace game {

// Operations are registered under quoted names, so renaming a method does not rename its
// operation.
void AnimControl::Reflect(platform::TypeBuilder<AnimControl>& t) {
  t.Field("fightMngr", &AnimControl::fightMngr)
      .Field("myID", &AnimControl::myID)
      .Op("AnimStart", &AnimControl::AnimStart)
      .Op("PillowAnimStart", &AnimControl::PillowAnimStart)
      .Op("AnimEnd", &AnimControl::AnimEnd)
      .Field("dreamMngr", &AnimControl::dreamMngr)
      .Op("ChangeTVSprs", &AnimControl::ChangeTVSprs);
}

void AnimControl::AnimStart() {
  if (fightMngr) fightMngr->CharAnimStart(myID);
}

void AnimControl::PillowAnimStart() {
  if (fightMngr) fightMngr->CharPillowAnimStart(myID);
}

void AnimControl::AnimEnd() {
  if (fightMngr) fightMngr->CharAnimEnd(myID);
}

void AnimControl::ChangeTVSprs() {
  if (dreamMngr) dreamMngr->ChangeTvSprs();
}

}  // namespace game
