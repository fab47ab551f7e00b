#include "game/core/CommonManager.h"

#include "game/core/ExtensionMethods.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/media/Animator.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/settings/StoredSettings.h"

using platform::StoredSettings;

void CommonManager::Reflect(platform::TypeBuilder<CommonManager>& t) {
  t.Property("GameMode", &CommonManager::GetGameMode, &CommonManager::SetGameMode)
      .Property("curCharacter", &CommonManager::GetCurCharacter, &CommonManager::SetCurCharacter)
      .Property("isPillowDesignReady", &CommonManager::GetPillowDesignReady, &CommonManager::SetPillowDesignReady)
      .Op("AddCoins", &CommonManager::AddCoins)
      .Op("RemoveCoins", &CommonManager::RemoveCoins)
      .Op("UpdateLevels", &CommonManager::UpdateLevels);
}

void CommonManager::AddCoins(int n) {
  // Wraps like the 32-bit sum it stands for instead of overflowing.
  StoredSettings::SetInt("CoinCount", static_cast<int>(static_cast<unsigned>(StoredSettings::GetInt("CoinCount", 0)) +
                                                       static_cast<unsigned>(n)));
}

void CommonManager::RemoveCoins(int n) {
  StoredSettings::SetInt("CoinCount", static_cast<int>(static_cast<unsigned>(StoredSettings::GetInt("CoinCount", 0)) -
                                                       static_cast<unsigned>(n)));
}

void CommonManager::UpdateLevels(int n) {
  if (n < 0 || n >= static_cast<int>(levelsComplete.size())) {
    platform::Log::Write("UpdateLevels: level " + std::to_string(n) + " is outside 0 .. 17");
    return;
  }
  std::string s = StoredSettings::GetString("Level", "");
  platform::Log::Write(std::to_string(levelsComplete.size()));
  for (std::size_t i = 0; i < s.size() && i < levelsComplete.size(); ++i) levelsComplete[i] = std::string(1, s[i]);
  levelsComplete[static_cast<std::size_t>(n)] = "1";
  // A level never marked before its place reads as "0", so the "1" lands at position n.
  std::size_t last = 0;
  for (std::size_t i = 0; i < levelsComplete.size(); ++i)
    if (!levelsComplete[i].empty()) last = i + 1;
  std::string joined;
  for (std::size_t i = 0; i < last; ++i) joined += levelsComplete[i].empty() ? "0" : levelsComplete[i];
  StoredSettings::SetString("Level", joined);
  platform::Log::Write("STR " + joined);
}

platform::Animator* CommonManager::EyeControl(platform::Animator* ac, const std::string& stateName) {
  if (ac && ac->CurrentStateName() != stateName) ac->Play(stateName, 0, 0);
  return ac;
}

// The same permutation as the scene helpers draw.
std::vector<int>& CommonManager::GenerateRandArray1(std::vector<int>& ary, int maxN) {
  return ExtensionMethods::GenerateRandArray(ary, maxN);
}

void CommonManager::ResetForNewRun() {
  dress = {};
  levelCoin = {25, 30, 10, 50, 15, 100, 20, 20, 5, 5, 10};
  curLevel = -1;
  levelsComplete = {};
  curCoinCounter = curMenu = 0;
  panel3 = resize = platform::SceneObject();
  Btns.clear();
  panel3props.clear();
  btnHeight = btnSpace = parentStartY = 0;
  pos = {};
  curCharacter = 3;
  GameMode = "Story";
  pillowSprs = platform::Sprite();
  objSprs = {};
  objPos = {};
  objCount = 0;
  isPillowDesignReady = false;
}
