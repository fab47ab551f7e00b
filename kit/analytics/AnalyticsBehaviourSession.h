#pragma once
#include "kit/analytics/AnalyticsBehaviourBase.h"
#include "platform/reflect/TypeBuilder.h"

namespace Oskavel::Analytics::Api {

// The analytics session of the run: opened on the object's first frame, closed
// when the object is destroyed at the end of the run. The object survives scene
// loads from the moment it wakes: the kit is often started by a component that
// loads another scene in the same frame, before this one's first frame.
class AnalyticsBehaviourSession : public AnalyticsBehaviourBase {
 public:
  static void Reflect(platform::TypeBuilder<AnalyticsBehaviourSession>& t) { t.Base<AnalyticsBehaviourBase>(); }

  void Awake() override;
  void Start() override;
  // Closes the session only if this object opened it.
  void OnDestroy() override;

 private:
  bool _sessionOpen = false;
};

}  // namespace Oskavel::Analytics::Api
