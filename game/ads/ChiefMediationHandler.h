#pragma once
#include <string>
#include <vector>

#include "game/ads/MediationHandlerCore.h"
#include "platform/scene/Ref.h"

namespace game {

// A second mediation handler over the same network, for trying ads by hand: a detailed
// request, a banner always at the top, no banner removal before full-screen ads, the
// next video asked for when one closes, and its test panel always on. Nothing in the
// game refers to it; it works where a scene holds it.
class ChiefMediationHandler : public MediationHandlerCore {
 public:
  static void Reflect(platform::TypeBuilder<ChiefMediationHandler>& t);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static platform::Ref<ChiefMediationHandler> Instance;

  void RequestBanner();
  void RequestNativeExpressAdView() {}
  platform::ads::AdRequest CreateAdRequest() const override;

  static const std::string& OutputMessage();
  static void SetOutputMessage(std::string message);

  void HandleRewardBasedVideoClosed() override;

  // Nothing subscribes these: the network has no native express ads.
  void HandleNativeExpressAdLoaded();
  void HandleNativeExpresseAdFailedToLoad(const std::string& message);
  void HandleNativeExpressAdOpened();
  void HandleNativeExpressAdClosed();
  void HandleNativeExpressAdLeftApplication();

 protected:
  std::vector<PanelButton> ExtraPanelButtons() override;
  void PanelRequestBanner() override { RequestBanner(); }
  bool PanelVisible() const override { return true; }
  const std::string& PanelMessage() const override { return outputMessage; }
  bool ClearsBannerForFullScreen() const override { return false; }

 private:
  static std::string outputMessage;
};

}  // namespace game
