#include "game/menu/MenuScene.h"

#include "engine/ui/Canvas.h"
#include "game/data/save/GameSave.h"
#include "game/framework/screens/CardParams.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/framework/screens/UIManager.h"
#include "game/framework/widgets/CoinsManager.h"
#include "game/menu/bar/BarControl.h"
#include "game/theme/Kit.h"
#include "game/tutorial/TutorialLayer.h"

namespace qv {
namespace {

/// The tutorial's packs are numbered after the shop's.
constexpr int kShopPacks = 3;

void ShowFirstScreen(UIManager& screens) {
  GameSave& save = CurrentSave();
  if (save.isForceShowOpenPack) {
    const std::string idPack = std::to_string(save.currentPackIndex + kShopPacks);
    screens.ShowUI(UIIndex::UIOpenPackUpdate,
                   UIPackConfirmationParam{.idPack = idPack, .isBought = false, .isTutorialPack = true});
  } else {
    screens.ShowUI(UIIndex::UIMainMenu);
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
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  Backdrop(Scenery::Night).BuildUnder(canvas);
  Embed(MenuView).BuildUnder(canvas);
  TutorialLayer().BuildUnder(canvas);
}

}  // namespace qv
