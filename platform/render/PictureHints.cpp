/*
 * Keeps two process-wide tables keyed by component type: functions that name sprites, and types
 * that read pixels. Lookups take the "type" string from a component's JSON, and anything without
 * one simply matches nothing. One mutex guards both tables.
 */
#include "platform/render/PictureHints.h"

#include <map>
#include <mutex>
#include <set>

namespace platform {
namespace {

// Function-local statics are built on first use, so registration works even during static
// initialisation.
std::mutex& Guard() {
  static std::mutex m;
  return m;
}

std::map<std::string, PictureHints::Hint>& Hints() {
  static std::map<std::string, PictureHints::Hint> hints;
  return hints;
}

std::set<std::string>& Readers() {
  static std::set<std::string> readers;
  return readers;
}

}  // namespace

void PictureHints::RegisterPixelReader(const std::string& type) {
  std::lock_guard<std::mutex> lock(Guard());
  Readers().insert(type);
}

bool PictureHints::ReadsPixels(const Json& component) {
  if (!component.is_object()) return false;
  auto type = component.find("type");
  if (type == component.end() || !type->is_string()) return false;
  std::lock_guard<std::mutex> lock(Guard());
  return Readers().count(type->get<std::string>()) > 0;
}

void PictureHints::Register(const std::string& type, Hint hint) {
  std::lock_guard<std::mutex> lock(Guard());
  // A second registration for a type replaces the first.
  Hints()[type] = std::move(hint);
}

void PictureHints::Collect(const Json& component, Engine& engine, std::vector<std::string>& names) {
  if (!component.is_object()) return;
  auto type = component.find("type");
  if (type == component.end() || !type->is_string()) return;
  Hint hint;
  {
    std::lock_guard<std::mutex> lock(Guard());
    auto it = Hints().find(type->get<std::string>());
    if (it == Hints().end()) return;
    // Copied so that the hint runs after the lock is released and may itself use these tables
    // without deadlock.
    hint = it->second;
  }
  for (auto& n : hint(component, engine)) names.push_back(std::move(n));
}

}  // namespace platform
