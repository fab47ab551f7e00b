#pragma once
#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "kit/common/Callback.h"

namespace Oskavel::Common {

// The side of an event that others see: subscribe and unsubscribe. Only the owner,
// holding the Event itself, can raise it.
//
// The subscriber list is immutable and replaced as a whole by compare-and-swap, so
// subscriptions may change from any thread while the event is raised, and none is
// lost. (std::atomic<std::shared_ptr> would do the same, but GCC 12's version releases
// its internal lock with relaxed ordering after a load, which ThreadSanitizer reports
// as a race; the shared_ptr atomic free functions do not have that problem.)
template <class... Args>
class EventSource {
 public:
  using Handler = Callback<Args...>;

  EventSource() = default;
  EventSource(const EventSource&) = delete;
  EventSource& operator=(const EventSource&) = delete;

  // Appends; a callback subscribed twice runs twice. An empty callback is ignored.
  void Subscribe(const Handler& handler) {
    if (!handler) return;
    Update([&](const List* current) {
      auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
      next->push_back(handler);
      return std::shared_ptr<const List>(std::move(next));
    });
  }

  // Removes the most recent equal subscription; a callback that is not subscribed
  // leaves the event as it is.
  void Unsubscribe(const Handler& handler) {
    if (!handler) return;
    Update([&](const List* current) -> std::shared_ptr<const List> {
      if (!current) return nullptr;
      auto found = std::find(current->rbegin(), current->rend(), handler);
      if (found == current->rend()) return nullptr;
      if (current->size() == 1) return std::make_shared<const List>();
      auto next = std::make_shared<List>();
      next->reserve(current->size() - 1);
      auto skip = std::next(found).base();
      for (auto it = current->begin(); it != current->end(); ++it)
        if (it != skip) next->push_back(*it);
      return next;
    });
  }

  bool HasSubscribers() const {
    auto current = Snapshot();
    return current && !current->empty();
  }

 protected:
  using List = std::vector<Handler>;

  ~EventSource() = default;

  std::shared_ptr<const List> Snapshot() const { return std::atomic_load(&subscribers_); }

  void Reset() { std::atomic_store(&subscribers_, std::shared_ptr<const List>()); }

 private:
  // make(current) returns the replacement list, or null to leave the list unchanged.
  template <class Make>
  void Update(Make make) {
    auto current = std::atomic_load(&subscribers_);
    for (;;) {
      auto next = make(current.get());
      if (!next) return;
      if (std::atomic_compare_exchange_weak(&subscribers_, &current, next)) return;
    }
  }

  std::shared_ptr<const List> subscribers_;
};

}  // namespace Oskavel::Common
