/*
 * Turns a whole word into a number within given limits, or into a message that names the value,
 * the limits and the word. The throwing forms call the optional ones and pass the same message on.
 */
#include "platform/core/WordNumber.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

// Stream formatting keeps limits short: 0.5 reads "0.5", where std::to_string would give
// "0.500000".
std::string Shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// T appears only in the result, so callers must name it.
template <typename T>
std::optional<T> Fail(std::string* error, std::string_view what, const std::string& kind, const std::string& range,
                      std::string_view word) {
  if (error) *error = std::string(what) + ": expected " + kind + " " + range + ", found '" + std::string(word) + "'";
  return std::nullopt;
}

}  // namespace

std::optional<long long> WordNumber::Whole(std::string_view word, long long lo, long long hi, std::string_view what,
                                           std::string* error) {
  long long v = 0;
  const char* end = word.data() + word.size();
  auto r = std::from_chars(word.data(), end, v);
  // Parsing stops at the first character that does not fit, so "12x" leaves r.ptr at the x and is
  // refused.
  if (word.empty() || r.ec != std::errc() || r.ptr != end || v < lo || v > hi)
    return Fail<long long>(error, what, "a whole number", std::to_string(lo) + ".." + std::to_string(hi), word);
  return v;
}

std::optional<double> WordNumber::Real(std::string_view word, double lo, double hi, std::string_view what,
                                       std::string* error) {
  double v = 0;
  const char* end = word.data() + word.size();
  auto r = std::from_chars(word.data(), end, v);
  // from_chars accepts "nan" and "inf". NaN passes both range comparisons, so the finite test has
  // to refuse it.
  if (word.empty() || r.ec != std::errc() || r.ptr != end || !std::isfinite(v) || v < lo || v > hi)
    return Fail<double>(error, what, "a number", Shown(lo) + ".." + Shown(hi), word);
  return v;
}

long long WordNumber::WholeOrThrow(std::string_view word, long long lo, long long hi, std::string_view what) {
  std::string error;
  auto v = Whole(word, lo, hi, what, &error);
  if (!v) throw std::invalid_argument(error);
  return *v;
}

double WordNumber::RealOrThrow(std::string_view word, double lo, double hi, std::string_view what) {
  std::string error;
  auto v = Real(word, lo, hi, what, &error);
  if (!v) throw std::invalid_argument(error);
  return *v;
}

}  // namespace platform
