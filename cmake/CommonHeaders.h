// Precompiled for every library and test executable: the heavy headers nearly every
// source file reaches through the engine's reflection.
#pragma once
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
