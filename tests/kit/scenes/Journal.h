#pragma once
// One list of calls that several test doubles write to, so that a test can check
// the order in which different services were called.
#include <string>
#include <vector>

namespace scenes_test {

using Journal = std::vector<std::string>;

}  // namespace scenes_test
