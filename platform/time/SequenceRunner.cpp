/*
 * Holds started sequences and advances each live one per RunDue until it ends, fails, is stopped
 * or loses its owner. Stopping only sets a flag, so a sequence may stop itself: its coroutine is
 * not destroyed while it is still running.
 */
#include "platform/time/SequenceRunner.h"

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/detail/World.h"

namespace platform {

unsigned long long SequenceRunner::Start(Component& owner, Sequence sequence, long long frame) {
  // Ids start at 1, so 0 matches no entry.
  if (!sequence.Valid()) return 0;
  auto e = std::make_unique<Entry>();
  e->id = nextId_++;
  e->owner = owner.weak_from_this();
  e->key = &owner;
  e->sequence = std::move(sequence);
  e->startFrame = frame;
  entries_.push_back(std::move(e));
  return entries_.back()->id;
}

void SequenceRunner::Stop(unsigned long long id) {
  for (auto& e : entries_)
    if (e->id == id) e->stopped = true;
}

void SequenceRunner::StopAll(const Component& owner) {
  for (auto& e : entries_)
    if (e->key == &owner) e->stopped = true;
}

std::size_t SequenceRunner::Running() const {
  std::size_t n = 0;
  for (const auto& e : entries_)
    if (!e->stopped && !e->owner.expired()) ++n;
  return n;
}

void SequenceRunner::RunDue(long long frame) {
  // Sequences started during the loop lie beyond this count and wait for a later frame. Entries
  // are held by pointer, so e stays valid when the vector grows.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry* e = entries_[i].get();
    if (e->stopped || e->startFrame >= frame) continue;
    auto owner = e->owner.lock();
    if (!owner || !owner->Alive()) {
      e->stopped = true;
      continue;
    }
    try {
      if (!e->sequence.Advance()) e->stopped = true;
    } catch (const std::exception& ex) {
      e->stopped = true;
      detail::World::Report(*owner, "sequence", ex.what());
    }
  }
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->stopped; }),
                 entries_.end());
}

}  // namespace platform
