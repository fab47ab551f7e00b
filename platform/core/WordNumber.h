#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Numbers typed by people (script words, command-line values): the whole word must be
// the number, finite and in range. On failure `error` reads, for instance,
// "frames: expected a whole number 0..1000, found '1e9'".
class WordNumber {
 public:
  static std::optional<long long> Whole(std::string_view word, long long lo, long long hi, std::string_view what,
                                        std::string* error = nullptr);
  static std::optional<double> Real(std::string_view word, double lo, double hi, std::string_view what,
                                    std::string* error = nullptr);
  // The same, throwing std::invalid_argument with that message.
  static long long WholeOrThrow(std::string_view word, long long lo, long long hi, std::string_view what);
  static double RealOrThrow(std::string_view word, double lo, double hi, std::string_view what);
};

}  // namespace platform
