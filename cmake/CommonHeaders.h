// Precompiled for every library and test executable: cheap standard headers that
// nearly every source file includes anyway. Each file still includes what it uses;
// the JSON library stays out so that only the files that use it pay for it.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>
