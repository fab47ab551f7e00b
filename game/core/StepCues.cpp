#include "game/core/StepCues.h"

#include "game/core/SettingsManager.h"
#include "platform/media/ParticleSystem.h"
#include "platform/reflect/OperationInfo.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Transform.h"

namespace game {

void StepCues::Reflect(platform::TypeBuilder<StepCues>& t) {
  t.Field("settingMngr", &StepCues::settingMngr)
      .Field("startOp", &StepCues::startOp)
      .Field("startArg", &StepCues::startArg)
      .Field("doneOp", &StepCues::doneOp)
      .Field("doneArg", &StepCues::doneArg)
      .Field("sparkle", &StepCues::sparkle);
}

namespace {

// The int goes along only to an operation that takes one.
void Cue(SettingsManager* s, const std::string& op, int arg) {
  if (!s || op.empty()) return;
  const platform::OperationInfo* info = s->Type().FindOperation(op);
  if (!info) return;
  s->CallOperation(op, info->parameter == "int" ? platform::Arg(arg) : platform::Arg());
}

}  // namespace

void StepCues::OnEnable() { Cue(settingMngr.Get(), startOp, startArg); }

void StepCues::OnDisable() {
  if (!Alive() || Object().ActiveSelf()) return;
  // The step's loop ends with it (the iron may still be held when the cloth is smooth).
  if (auto* s = settingMngr.Get()) s->StopSounds();
  Cue(settingMngr.Get(), doneOp, doneArg);
  if (sparkle) {
    sparkle.GetTransform().SetPosition(GetTransform().Position());
    if (auto* p = sparkle.GetComponent<platform::ParticleSystem>()) p->Play();
  }
}

}  // namespace game
