#pragma once
#include <memory>
#include <vector>

#include "platform/time/Sequence.h"

namespace platform {

class Component;

// The running sequences of every component, advanced once a frame in start order.
class SequenceRunner {
 public:
  unsigned long long Start(Component& owner, Sequence sequence, long long frame);
  void Stop(unsigned long long id);
  void StopAll(const Component& owner);
  void RunDue(long long frame);
  std::size_t Running() const;

 private:
  struct Entry {
    unsigned long long id;
    std::weak_ptr<Component> owner;
    const Component* key;
    Sequence sequence;
    long long startFrame;
    bool stopped = false;
  };
  std::vector<std::unique_ptr<Entry>> entries_;
  unsigned long long nextId_ = 1;
};

}  // namespace platform
