/*
 * Assembles the menu scene and picks what it opens with. BuildMenuScene stacks the layers,
 * MenuView ties ShowFirstScreen to the screen manager's onInited, and that opens either a pack or
 * the hub. RegisterMenuScreens links each index to the function that builds its view, including
 * the hub that ShowFirstScreen opens.
 */
#include "game/menu/MenuScene.h"

#include "engine/ui/Canvas.h"
#include "game/cards/packs/PackRules.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/framework/screens/UIManager.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/menu/hub/UIFeatureUnlock.h"
#include "game/menu/hub/UIMainMenu.h"
#include "game/menu/profile/UIAvatar.h"
#include "game/menu/profile/UIChangeName.h"
#include "game/menu/profile/UIProfile.h"
#include "game/menu/settings/UISetting.h"
#include "game/menu/welcome/IdleScreens.h"
#include "game/menu/welcome/UITutorialPermission.h"
#include "game/menu/welcome/UITutorialQuestion.h"
#include "game/services/attribution/AttributionEventName.h"
#include "game/services/attribution/AttributionInit.h"
#include "game/shop/offers/OfferManager.h"
#include "game/theme/Kit.h"
#include "game/tutorial/TutorialLayer.h"

namespace qv {
namespace {

void ShowFirstScreen(UIManager& screens) {
  GameSave& save = CurrentSave();
  // Despite its name, the flag turns true at the first opening: exchange returns the old false
  // once, and the event is not sent again while the save keeps the flag.
  if (!std::exchange(save.isFirstOpen, true)) TrackAttributionEvent(AttributionEventName::vx_first_open);
  if (save.isForceShowOpenPack) {
    // Forced packs are numbered after the shop's: index 2 gives kShopPackCount + 2, written as
    // text.
    const std::string idPack = std::to_string(save.currentPackIndex + kShopPackCount);
    screens.ShowUI(UIIndex::UIOpenPackUpdate,
                   UIPackConfirmationParam{.idPack = idPack, .isBought = false, .isTutorialPack = true});
  } else {
    screens.ShowUI(UIIndex::UIMainMenu);
    // MenuView builds the bar hidden, so a start with a forced pack begins without it.
    screens.barControl->SetActive(true);
  }
}

NodeSpec MenuView(UIManager& screens) {
  screens.onInited.Bind({&screens, [&screens] { ShowFirstScreen(screens); }});
  return Group({Embed(BarView).Into(screens.barControl).Hidden(), Embed(CoinsView).Into(screens.coinsManager)})
      .Stretch()
      .Named("Screens");
}

}  // namespace

void BuildMenuScene(Node& root) {
  root.AddChild("OfferManager")->Add<OfferManager>();
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  Backdrop(Scenery::Night).BuildUnder(canvas);
  Embed(MenuView).BuildUnder(canvas);
  // Built last, so that the tutorial lies over the screens.
  TutorialLayer().BuildUnder(canvas);
}

void RegisterMenuScreens() {
  RegisterScreen(UIIndex::UIMainMenu, MainMenuView);
  RegisterScreen(UIIndex::UIFeatureUnlock, FeatureUnlockView);
  RegisterScreen(UIIndex::UIProfile, ProfileView);
  RegisterScreen(UIIndex::UIAvatar, AvatarView);
  RegisterScreen(UIIndex::UIChangeName, ChangeNameView);
  RegisterScreen(UIIndex::UISetting, SettingView);
  RegisterScreen(UIIndex::UITutorialPermission, TutorialPermissionView);
  RegisterScreen(UIIndex::UITutorialQuestion, TutorialQuestionView);
  RegisterScreen(UIIndex::UILobby, LobbyView);
  RegisterScreen(UIIndex::DailyMood, DailyMoodView);
}

}  // namespace qv
