/*
 * Steps a chain of nested coroutines through its root, which holds the current wait and the
 * innermost handle.
 */
#include "platform/time/Sequence.h"

namespace platform {

bool Sequence::Advance() {
  if (!handle_ || handle_.done()) return false;
  auto& root = handle_.promise();
  if (root.ready && !root.ready()) return true;
  // Cleared before resuming, as the resumed code may set its next wait here.
  root.ready = nullptr;
  Handle leaf = root.leaf ? root.leaf : handle_;
  leaf.resume();
  if (handle_.done()) {
    if (root.error) std::rethrow_exception(root.error);
    return false;
  }
  return true;
}

}  // namespace platform
