/*
 * Keeps a flat list of calls that RunDue works through once their time has come. Cancelling only
 * marks an entry; marked entries and those of destroyed owners are removed at the start of the
 * next RunDue, so Pending may still count them.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/detail/World.h"

namespace platform {

void Scheduler::Add(Component& owner, const std::string& op, double due, double interval, bool repeat,
                    long long frame) {
  calls_.push_back({owner.weak_from_this(), &owner, op, due, interval, repeat, frame, nextOrder_++});
}

void Scheduler::Cancel(const Component& owner) {
  for (auto& c : calls_)
    if (c.key == &owner) c.cancelled = true;
}

void Scheduler::Cancel(const Component& owner, const std::string& op) {
  for (auto& c : calls_)
    if (c.key == &owner && c.op == op) c.cancelled = true;
}

bool Scheduler::IsInvoking(const Component& owner, const std::string& op) const {
  // An empty operation name matches any live call of the owner.
  for (const auto& c : calls_)
    if (c.key == &owner && !c.cancelled && !c.owner.expired() && (op.empty() || c.op == op)) return true;
  return false;
}

void Scheduler::RunDue(double now, long long frame) {
  calls_.erase(std::remove_if(calls_.begin(), calls_.end(),
                              [](const Call& c) { return c.cancelled || c.owner.expired(); }),
               calls_.end());
  std::vector<unsigned long long> due;
  std::vector<std::pair<double, unsigned long long>> order;
  for (const auto& c : calls_)
    if (c.createdFrame < frame && c.due <= now + 1e-6) order.emplace_back(c.due, c.order);
  std::sort(order.begin(), order.end());
  // An operation may add calls and so reallocate the list, which is why ids are collected first
  // and each entry is looked up again.
  for (const auto& [when, id] : order) {
    auto it = std::find_if(calls_.begin(), calls_.end(), [id = id](const Call& c) { return c.order == id; });
    if (it == calls_.end() || it->cancelled) continue;
    auto owner = it->owner.lock();
    if (!owner || !owner->Alive()) {
      it->cancelled = true;
      continue;
    }
    // Copied, and the entry updated before the call, because the operation may invalidate the
    // iterator.
    std::string op = it->op;
    if (it->repeat && it->interval > 0) {
      it->due += it->interval;
      // Due 1.0, interval 0.5, now 3.0: 1.5 has already passed, so the next run is at 3.5.
      if (it->due <= now) it->due = now + it->interval;  // no bursts after a long frame
    } else {
      it->cancelled = true;
    }
    detail::World::Guard(*owner, op.c_str(), [&] { owner->CallOperation(op); });
  }
}

}  // namespace platform
