#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Component;

// Delayed and repeated calls by operation name, in game time. A call made during a
// frame first runs on a later frame; calls end with their component.
class Scheduler {
 public:
  void Add(Component& owner, const std::string& op, double due, double interval, bool repeat, long long frame);
  void Cancel(const Component& owner);
  void Cancel(const Component& owner, const std::string& op);
  bool IsInvoking(const Component& owner, const std::string& op) const;
  // Runs the calls due at `now`, earliest first.
  void RunDue(double now, long long frame);
  std::size_t Pending() const { return calls_.size(); }

 private:
  struct Call {
    std::weak_ptr<Component> owner;
    const Component* key;
    std::string op;
    double due;
    double interval;
    bool repeat;
    long long createdFrame;
    unsigned long long order;
    bool cancelled = false;
  };
  std::vector<Call> calls_;
  unsigned long long nextOrder_ = 1;
};

}  // namespace platform
