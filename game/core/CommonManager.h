#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"

namespace platform {
template <class T>
class TypeBuilder;
class Animator;
}  // namespace platform

namespace game {

// The run-wide game state: class-wide fields that one scene hands to the next (the
// chosen character, the mode, the dress-up choices, the decorated pillow), and the
// stored-progress operations. Scene changes never reset it; a restart does.
class CommonManager : public platform::Component {
 public:
  using SceneObject = platform::SceneObject;
  static void Reflect(platform::TypeBuilder<CommonManager>& t);

  static inline std::array<platform::Sprite, 7> dress{};
  static inline std::array<int, 11> levelCoin{25, 30, 10, 50, 15, 100, 20, 20, 5, 5, 10};
  static inline int curLevel = -1;
  static inline std::array<std::string, 18> levelsComplete{};
  static inline int curCoinCounter = 0;
  static inline int curMenu = 0;
  static inline platform::SceneObject panel3;
  static inline platform::SceneObject resize;
  static inline std::vector<platform::SceneObject> Btns;
  static inline std::vector<platform::Sprite> panel3props;
  static inline float btnHeight = 0;
  static inline float btnSpace = 0;
  static inline float parentStartY = 0;
  static inline std::array<platform::Rect, 4> pos{};
  static inline int curCharacter = 3;
  static inline std::string GameMode = "Story";
  static inline platform::Sprite pillowSprs;
  static inline std::array<platform::Sprite, 100> objSprs{};
  static inline std::array<platform::Vec3, 100> objPos{};
  static inline int objCount = 0;
  static inline bool isPillowDesignReady = false;

  static void AddCoins(int n);
  static void RemoveCoins(int n);
  // Marks level n (0-based, below 18) complete in the stored "Level" string.
  static void UpdateLevels(int n);
  // Plays stateName unless it already plays, so a looping blink is never restarted.
  static platform::Animator* EyeControl(platform::Animator* ac, const std::string& stateName);
  // A random permutation of 0 .. maxN-1 in ary[0 .. maxN-1]; later entries untouched.
  static std::vector<int>& GenerateRandArray1(std::vector<int>& ary, int maxN);

  // Objects made at run time and the prop-button column (class-wide, like the state).
  static SceneObject SetSprite(const SceneObject& obj, const platform::Sprite& spr, float ratio);
  // Clones obj at pos under parentObj; itemID and groupID are accepted for callers' sake.
  static SceneObject CreateSceneObject(const SceneObject& obj, const platform::Sprite& spr, const platform::Vec3& pos,
                                       const SceneObject& parentObj, int itemID, float ratio, int groupID);
  // The greedy breakdown of totalValue over moneyVal (ascending), one clone per piece,
  // scattered over a one-unit square at and to the lower left of parentObj.
  static std::vector<SceneObject> GenerateMoney(int totalValue, const SceneObject& runTimeObj,
                                                const std::vector<platform::Sprite>& moneySprs,
                                                const std::vector<int>& moneyVal, const SceneObject& parentObj,
                                                float spriteRatio);
  static SceneObject SetSpriteG(const SceneObject& obj, const platform::Sprite& spr, const SceneObject& _panel3 = {},
                                const SceneObject& _resize = {}, const std::vector<SceneObject>& _Btns = {});
  static SceneObject resizeButtons(const SceneObject& obj, const platform::Rect& rect);
  // Fits Btns into panel3 (shrinking them a unit at a time) and centres the column.
  static void checkHeight();
  static void setPosition();

  // Back to the values of a fresh start (tests; the game itself never resets).
  static void ResetForNewRun();

  // The class-wide state as fields of the component, for scene files and scripts.
  std::string GetGameMode() const { return GameMode; }
  void SetGameMode(std::string mode) { GameMode = std::move(mode); }
  int GetCurCharacter() const { return curCharacter; }
  void SetCurCharacter(int n) { curCharacter = n; }
  bool GetPillowDesignReady() const { return isPillowDesignReady; }
  void SetPillowDesignReady(bool ready) { isPillowDesignReady = ready; }
  platform::Sprite GetPillowSprs() const { return pillowSprs; }
  void SetPillowSprs(platform::Sprite spr) { pillowSprs = std::move(spr); }
  std::vector<platform::Sprite> GetObjSprs() const { return {objSprs.begin(), objSprs.end()}; }
  void SetObjSprs(std::vector<platform::Sprite> sprs) {
    for (std::size_t i = 0; i < objSprs.size(); ++i) objSprs[i] = i < sprs.size() ? sprs[i] : platform::Sprite();
  }
  std::vector<platform::Vec3> GetObjPos() const { return {objPos.begin(), objPos.end()}; }
  void SetObjPos(std::vector<platform::Vec3> places) {
    for (std::size_t i = 0; i < objPos.size(); ++i) objPos[i] = i < places.size() ? places[i] : platform::Vec3();
  }
  int GetObjCount() const { return objCount; }
  void SetObjCount(int n) { objCount = n; }
};

}  // namespace game
