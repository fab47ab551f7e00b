/*
 * Fills the process-wide type registry with the game's component classes, so that a scene naming
 * one of them can be built. It is one straight run of calls, with no branches and no result to
 * check; the kit's components are added partway through by a function of their own. The work has
 * to be done before the first scene that holds these components is loaded, and the benchmark
 * programs do it at the top of main, before they create an engine.
 */
#include "game/RegisterGameTypes.h"

#include "game/ads/BannerActivate.h"
#include "game/ads/ChiefMediationHandler.h"
#include "game/ads/PreloadInterstitialAd.h"
#include "game/ads/PreloadRewardedVideoAd.h"
#include "game/ads/TestCode_RequestVideoReward.h"
#include "game/ads/InterstitialCap.h"
#include "game/ads/HoldButton.h"
#include "game/ads/RewardManager.h"
#include "game/ads/Vesk_MediationHandler.h"
#include "game/ads/VideoAdHandler.h"
#include "game/ads/VideoAdsManager.h"
#include "game/core/AlbumManager.h"
#include "game/core/AudioManager.h"
#include "game/core/ColorChange.h"
#include "game/core/CharacterPicture.h"
#include "game/core/CommonManager.h"
#include "game/core/DragObj.h"
#include "game/core/ExitPanel.h"
#include "game/core/HideOnPicture.h"
#include "game/core/HappyHop.h"
#include "game/core/Home.h"
#include "game/core/HomeButton.h"
#include "game/core/IdleHint.h"
#include "game/core/LiftShadow.h"
#include "game/core/Menu.h"
#include "game/core/MenuManager.h"
#include "game/core/ObjManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/SortingLayerOrder.h"
#include "game/core/StepCues.h"
#include "game/core/SwitchSceneCS.h"
#include "game/core/tempVar.h"
#include "game/levels/AnimControl.h"
#include "game/levels/CutttingControl.h"
#include "game/levels/DressupManager.h"
#include "game/levels/ShampControl.h"
#include "game/levels/DreamManager.h"
#include "game/levels/FightCast.h"
#include "game/levels/FightManager.h"
#include "game/levels/MoneyManager.h"
#include "game/levels/PhotoThumbnail.h"
#include "game/levels/PillowDecor.h"
#include "game/levels/SimpleDragManager.h"
#include "game/levels/SpaManager.h"
#include "game/levels/StechManager.h"
#include "kit/RegisterKitComponents.h"
#include "platform/reflect/TypeRegistry.h"

namespace game {

void RegisterGameTypes() {
  // Taken by reference: the entries must land in the global registry itself, since a local copy
  // would be gone when the function returns.
  auto& r = platform::TypeRegistry::Global();
  // Each call passes the class alone and no name string, so the name is tied to the class. Before
  // renaming one, odd spellings included, check the scenes that refer to it.
  r.Register<CommonManager>();
  r.Register<tempVar>();
  r.Register<AudioManager>();
  r.Register<SettingsManager>();
  r.Register<SwitchSceneCS>();
  r.Register<Vesk_MediationHandler>();
  r.Register<BannerActivate>();
  r.Register<VideoAdHandler>();
  r.Register<RewardManager>();
  r.Register<VideoAdsManager>();
  r.Register<HoldButton>();
  r.Register<Home>();
  r.Register<Menu>();
  r.Register<MenuManager>();
  r.Register<ExitPanel>();
  r.Register<CutttingControl>();
  r.Register<StechManager>();
  r.Register<SimpleDragManager>();
  r.Register<ColorChange>();
  r.Register<AlbumManager>();
  r.Register<DragObj>();
  r.Register<ObjManager>();
  r.Register<SortingLayerOrder>();
  r.Register<DressupManager>();
  r.Register<PreloadInterstitialAd>();
  r.Register<PreloadRewardedVideoAd>();
  r.Register<TestCode_RequestVideoReward>();
  r.Register<ChiefMediationHandler>();
  r.Register<InterstitialCap>();
  r.Register<HideOnPicture>();
  r.Register<StepCues>();
  r.Register<IdleHint>();
  r.Register<HomeButton>();
  r.Register<LiftShadow>();
  r.Register<HappyHop>();
  // The kit's scene components, so that the game's scenes can hold them.
  Oskavel::RegisterKitComponents();
  // These go into the same registry through `r`. A new component needs its header included above
  // as well as a line here, because the call takes the class as a template argument.
  r.Register<ShampControl>();
  r.Register<MoneyManager>();
  r.Register<FightManager>();
  r.Register<AnimControl>();
  r.Register<DreamManager>();
  r.Register<SpaManager>();
  r.Register<CharacterPicture>();
  r.Register<FightCast>();
  r.Register<PillowDecor>();
  r.Register<PhotoThumbnail>();
}

}  // namespace game
