/*
 * Builds the simulation settings from environment variables and repairs settings that are out of
 * range. Both paths start from the struct's default values and share the same range tests, so a
 * bad value costs a log line and never stops the program.
 */
#include "platform/services/ads/AdSimulationConfig.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string_view>

#include "platform/core/Log.h"

namespace platform::ads {
namespace {

// Accepts the text only if all of it is one finite number: "0.5" passes, while "0.5s", " 0.5",
// "+1", "inf" and an overflowing "1e999" do not.
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Stream output keeps log lines short: 0.5 prints as "0.5", where std::to_string would give
// "0.500000".
std::string Plain(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// NaN fails both comparisons, so it is refused without a test of its own.
bool FillRateOk(double v) { return v >= 0 && v <= 1; }
bool LatencyOk(double v) { return std::isfinite(v) && v >= 0; }
bool VideoOk(double v) { return std::isfinite(v) && v > 0; }

// Reads one numeric variable into target if it is set and passes ok.
void ReadNumber(const std::function<const char*(const char*)>& lookup, const char* name, const char* expected,
                bool (*ok)(double), double& target) {
  const char* raw = lookup(name);
  if (!raw || !*raw) return;
  auto value = ParseNumber(raw);
  if (value && ok(*value)) {
    target = *value;
    return;
  }
  // target is still untouched here, so the line reports the value that stays in effect.
  Log::Write(std::string("Ads: ") + name + "='" + raw + "' is not " + expected + "; using " + Plain(target));
}

}  // namespace

AdSimulationConfig AdSimulationConfig::FromEnvironment() {
  return FromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

// Goes through lookup alone, so a caller can supply settings without touching the process
// environment.
AdSimulationConfig AdSimulationConfig::FromEnvironment(const std::function<const char*(const char*)>& lookup) {
  AdSimulationConfig c;
  ReadNumber(lookup, "SLEEPOVER_AD_FILL_RATE", "a number from 0 to 1", FillRateOk, c.fillRate);
  ReadNumber(lookup, "SLEEPOVER_AD_LATENCY", "a number of seconds >= 0", LatencyOk, c.latencySeconds);
  ReadNumber(lookup, "SLEEPOVER_AD_VIDEO_SECONDS", "a number of seconds > 0", VideoOk, c.videoSeconds);
  if (const char* message = lookup("SLEEPOVER_AD_FAIL_MESSAGE"); message && *message) c.failMessage = message;
  return c;
}

AdSimulationConfig AdSimulationConfig::Checked() const {
  AdSimulationConfig c = *this;
  const AdSimulationConfig d;
  // Logs before overwriting, so the line shows both the refused value and its replacement.
  auto fix = [](double& value, double fallback, bool ok, const char* what) {
    if (ok) return;
    Log::Write(std::string("Ads: ") + what + " " + Plain(value) + " is out of range; using " + Plain(fallback));
    value = fallback;
  };
  fix(c.fillRate, d.fillRate, FillRateOk(c.fillRate), "fill rate");
  fix(c.latencySeconds, d.latencySeconds, LatencyOk(c.latencySeconds), "latency");
  fix(c.videoSeconds, d.videoSeconds, VideoOk(c.videoSeconds), "video length");
  // Shares the latency test because an end card of zero seconds is allowed, unlike a video of zero
  // seconds.
  fix(c.endCardSeconds, d.endCardSeconds, LatencyOk(c.endCardSeconds), "end card length");
  fix(c.rewardAmount, d.rewardAmount, std::isfinite(c.rewardAmount), "reward amount");
  return c;
}

}  // namespace platform::ads
