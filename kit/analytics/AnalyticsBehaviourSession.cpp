/*
 * Opens the analytics session in Start and closes it in OnDestroy. The base Start runs first,
 * because it fetches the handler that StartSession is called on.
 */
#include "kit/analytics/AnalyticsBehaviourSession.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/scene/SceneObject.h"

namespace Oskavel::Analytics::Api {

void AnalyticsBehaviourSession::Awake() { platform::SceneObject::DontDestroyOnLoad(Object()); }

void AnalyticsBehaviourSession::Start() {
  AnalyticsBehaviourBase::Start();
  _analytics->StartSession();
  _sessionOpen = true;
  platform::SceneObject::DontDestroyOnLoad(Object());
}

void AnalyticsBehaviourSession::OnDestroy() {
  // An object destroyed before Start has no handler in _analytics yet.
  if (!_sessionOpen) return;
  _sessionOpen = false;
  _analytics->StopSession();
}

}  // namespace Oskavel::Analytics::Api
