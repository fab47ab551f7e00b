/*
 * Passes a component's requests on to the world and the engine. The object is known only through a
 * weak reference, so methods that need its node lock it first and the component never keeps its
 * object alive. Delayed calls and sequences are held by the current engine, tied to this
 * component, and new ones carry the frame in which they were requested.
 */
#include "platform/scene/Component.h"

#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Transform.h"
#include "platform/scene/detail/Access.h"
#include "platform/scene/detail/World.h"

namespace platform {

SceneObject Component::Object() const { return detail::Access::Handle(node_.lock()); }

Transform& Component::GetTransform() const {
  auto n = node_.lock();
  // The cast below is unchecked, so the Transform must stay the first component of its object.
  if (!n || n->destroyed || n->components.empty()) throw MissingObjectError("the component's object no longer exists");
  return static_cast<Transform&>(*n->components[0]);
}

const TypeInfo& Component::Type() const {
  if (!type_) throw std::logic_error("component is not bound to a type");
  return *type_;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // The flag is stored even when there is no world yet; the world hears only of real changes to a
  // component not destroyed.
  enabled_ = enabled;
  auto n = node_.lock();
  if (n && n->world && !destroyed_) n->world->SetComponentEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
  if (!enabled_ || destroyed_) return false;
  auto n = node_.lock();
  return n && !n->destroyed && n->activeInHierarchy;
}

bool Component::CallOperation(const std::string& op, const Arg& arg) {
  if (!type_) return false;
  const OperationInfo* info = type_->FindOperation(op);
  if (!info) return false;
  info->call(*this, arg);
  return true;
}

void Component::Invoke(const std::string& op, float delay) {
  Engine& e = Engine::Current();
  // With GameTime 10 and delay 2 the call is due at 12; 0 and false mean no interval and no
  // repeat.
  e.Calls().Add(*this, op, e.GameTime() + delay, 0, false, e.Frame());
}

void Component::InvokeRepeating(const std::string& op, float delay, float interval) {
  Engine& e = Engine::Current();
  e.Calls().Add(*this, op, e.GameTime() + delay, interval, true, e.Frame());
}

void Component::CancelInvoke() { Engine::Current().Calls().Cancel(*this); }
void Component::CancelInvoke(const std::string& op) { Engine::Current().Calls().Cancel(*this, op); }
bool Component::IsInvoking(const std::string& op) const { return Engine::Current().Calls().IsInvoking(*this, op); }

SequenceHandle Component::StartCoroutine(Sequence sequence) {
  if (!Object().ActiveInHierarchy()) {
    Log::Write("Sequence not started: object '" + Object().Name() + "' is inactive");
    return {};
  }
  Engine& e = Engine::Current();
  return {e.Sequences().Start(*this, std::move(sequence), e.Frame())};
}

SequenceHandle Component::StartCoroutine(const std::string& op) {
  // An operation returning a Sequence starts it when called by name.
  CallOperation(op);
  return {};
}

void Component::StopCoroutine(SequenceHandle handle) {
  // The empty handle (id 0) returned for an inactive object is ignored here.
  if (handle) Engine::Current().Sequences().Stop(handle.id);
}

void Component::StopAllCoroutines() { Engine::Current().Sequences().StopAll(*this); }

}  // namespace platform
