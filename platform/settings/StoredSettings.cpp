#include "platform/settings/StoredSettings.h"

#include "platform/core/Engine.h"
#include "platform/settings/SettingsStore.h"

namespace platform {

int StoredSettings::GetInt(const std::string& k, int d) { return Engine::Current().Settings().GetInt(k, d); }
float StoredSettings::GetFloat(const std::string& k, float d) { return Engine::Current().Settings().GetFloat(k, d); }
std::string StoredSettings::GetString(const std::string& k, const std::string& d) {
  return Engine::Current().Settings().GetString(k, d);
}
void StoredSettings::SetInt(const std::string& k, int v) { Engine::Current().Settings().SetInt(k, v); }
void StoredSettings::SetFloat(const std::string& k, float v) { Engine::Current().Settings().SetFloat(k, v); }
void StoredSettings::SetString(const std::string& k, const std::string& v) {
  Engine::Current().Settings().SetString(k, v);
}
bool StoredSettings::HasKey(const std::string& k) { return Engine::Current().Settings().HasKey(k); }
void StoredSettings::DeleteKey(const std::string& k) { Engine::Current().Settings().DeleteKey(k); }
void StoredSettings::DeleteAll() { Engine::Current().Settings().DeleteAll(); }

}  // namespace platform
