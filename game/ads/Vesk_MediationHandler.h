#pragma once
#include <string>

#include "game/ads/MediationHandlerCore.h"
#include "platform/scene/Ref.h"

namespace game {

// The game's one gateway to the ad network: a banner at the top or bottom edge, an
// interstitial between scenes and the network's shared rewarded video. It comes with
// the first scene that holds it, survives every later load and is reached through
// Instance; a copy that a later scene brings removes itself.
//
// ShowTestSuite defaults to true; the Boot template turns it off for players and
// AdLaunchOptions (--test-panel) turns it on again.
class Vesk_MediationHandler : public MediationHandlerCore {
 public:
  static void Reflect(platform::TypeBuilder<Vesk_MediationHandler>& t);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The live handler; empty before the first one wakes and once it is gone.
  static platform::Ref<Vesk_MediationHandler> Instance;

  // "BOTTOM" puts the banner at the bottom edge, any other text at the top.
  void RequestBanner(std::string position);
  // The request every load of this handler uses: child-directed, non-personalised.
  platform::ads::AdRequest CreateAdRequest() const override;

  // The line at the bottom of the test panel.
  static const std::string& OutputMessage();
  static void SetOutputMessage(std::string message);

  // Retries the first two failures.
  void HandleInterstitialFailedToLoad(const std::string& message) override;

  bool ShowTestSuite = true;
  int InterstitialFailedToLoadChecker = 0;

 protected:
  void PanelRequestBanner() override { RequestBanner("BOTTOM"); }
  bool PanelVisible() const override { return ShowTestSuite; }
  const std::string& PanelMessage() const override { return outputMessage; }
  bool ClearsBannerForFullScreen() const override { return true; }

 private:
  void ApplyLaunchOptions();

  static std::string outputMessage;
};

}  // namespace game
