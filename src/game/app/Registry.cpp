/*
 * Ties the names of scenes and the indexes of screens to the functions that build them. One
 * constant table holds the scenes, and both the name check and the registration read it, so the
 * two cannot disagree. Screens and templates are registered by their own areas, called in turn
 * from here, apart from two single screens that are registered directly.
 */
#include "game/app/Registry.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeSpec.h"
#include "game/app/AppRoot.h"
#include "game/app/console/UICheat.h"
#include "game/app/standins/StandIns.h"
#include "game/cards/CardScreens.h"
#include "game/cast/Characters.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/framework/screens/UIManager.h"
#include "game/match/MatchScene.h"
#include "game/match/MatchScreens.h"
#include "game/match/editor/ChartEditor.h"
#include "game/menu/MenuScene.h"
#include "game/menu/dialogs/Dialogs.h"
#include "game/progression/RewardScreens.h"
#include "game/progression/arena/ArenaScreens.h"
#include "game/progression/league/LeagueScreens.h"
#include "game/progression/quests/QuestScreens.h"
#include "game/rhythm/lanes/BuildLanes.h"
#include "game/shop/ShopScreens.h"
#include "game/shop/offers/OfferScreens.h"
#include "game/songs/SongScreens.h"
#include "game/theme/KitSheet.h"
#include "game/tutorial/lessons/LessonScreens.h"
#include "game/tutorial/thumbs/UITapToStart.h"
#include "monitor/scripts/MonitorTestScene.h"

namespace qv {
namespace {

// The sheet and a `UIManager` share one canvas, each stretched over it, so this scene has a screen
// manager without building the menu or the match.
void BuildKitScene(Node& root) {
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  KitSheetView().BuildUnder(canvas).Rect().Stretch();
  Node& screens = *canvas.AddChild("Screens");
  screens.Rect().Stretch();
  screens.Add<UIManager>();
}

void BuildChartEditorScene(Node& root) {
  StartWithoutLoadingScreen();
  BuildChartEditor(root);
}

// The name is a view and the builder a plain function pointer, which lets the table be constant;
// names must therefore outlive it, as literals do.
struct NamedScene {
  std::string_view name;
  void (*build)(Node& root);
};
constexpr NamedScene kScenes[] = {
    {SceneName::kLoading, BuildLoadingScene}, {SceneName::kMenu, BuildMenuScene},
    {SceneName::kMatch, BuildMatchScene},     {kKitScene, BuildKitScene},
    {"ChartEditor", BuildChartEditorScene},   {"MonitorTest", BuildMonitorTestScene},
};

}  // namespace

bool IsSceneName(std::string_view name) {
  // The match is exact, case included: "Kit" is found, "kit" is not.
  return std::ranges::find(kScenes, name, &NamedScene::name) != std::end(kScenes);
}

void RegisterScenesAndTemplates() {
  // Passes the builders on without calling them. A new scene needs just a row in the table to be
  // registered here.
  for (const auto& [name, build] : kScenes) Scenes::Register(std::string(name), build);
  RegisterDialogScreens();
  RegisterLessonScreens();
  RegisterScreen(UIIndex::UICheat, CheatView);
  RegisterPaymentScreens();
  RegisterCardScreens();
  RegisterMatchScreens();
  RegisterArenaScreens();
  RegisterQuestScreens();
  RegisterMenuScreens();
  RegisterShopScreens();
  RegisterSongScreens();
  RegisterRewardScreens();
  RegisterLeagueScreens();
  RegisterOfferScreens();
  RegisterScreen(UIIndex::UITapToStart, TapToStartView);
  RegisterCharacterTemplates();
  Tessaline::RegisterRhythmTemplates();
  RegisterHud();
}

}  // namespace qv
