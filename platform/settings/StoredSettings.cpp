/*
 * Forwards each call to the settings store of the current engine, which is looked up anew every
 * time, so nothing is cached here and an engine must be current before any of these is used.
 */
#include "platform/settings/StoredSettings.h"

#include "platform/core/Engine.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

int StoredSettings::GetInt(const std::string& k, int d) { return Engine::Current().Settings().GetInt(k, d); }
float StoredSettings::GetFloat(const std::string& k, float d) { return Engine::Current().Settings().GetFloat(k, d); }
std::string StoredSettings::GetString(const std::string& k, const std::string& d) {
  return Engine::Current().Settings().GetString(k, d);
}
// False does not have to mean the value is lost: the store may hold it in memory, where reads
// already see it, and write it later.
bool StoredSettings::SetInt(const std::string& k, int v) { return Engine::Current().Settings().SetInt(k, v); }
bool StoredSettings::SetFloat(const std::string& k, float v) { return Engine::Current().Settings().SetFloat(k, v); }
bool StoredSettings::SetString(const std::string& k, const std::string& v) {
  return Engine::Current().Settings().SetString(k, v);
}
bool StoredSettings::HasKey(const std::string& k) { return Engine::Current().Settings().HasKey(k); }
bool StoredSettings::DeleteKey(const std::string& k) { return Engine::Current().Settings().DeleteKey(k); }
bool StoredSettings::DeleteAll() { return Engine::Current().Settings().DeleteAll(); }

}  // namespace platform
