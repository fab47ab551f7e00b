#pragma once
// One list of calls for the services that the kit's start-up builds itself, through
// the class registry, where a test cannot hand them a journal of its own.
#include <string>
#include <vector>

namespace kit_test {

inline std::vector<std::string>& KitJournal() {
  static std::vector<std::string> journal;
  return journal;
}

}  // namespace kit_test
