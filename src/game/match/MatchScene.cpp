/*
 * Assembles the node tree of a match and hands its parts to a single GameController, through which
 * the builders share what they make. BuildMatchScene adds the controller first, then the lanes,
 * stage, bot and interface. The lanes must precede the stage and the interface, as both of these
 * go through the controller's song manager. The interface is built from the screen template that
 * RegisterHud's index names.
 */
#include "game/match/MatchScene.h"

#include <span>

#include "engine/assets/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/NodeSpec.h"
#include "game/cast/Dances.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigColor.h"
#include "game/framework/screens/ScreenTemplate.h"
#include "game/framework/screens/UIIngameManager.h"
#include "game/match/bot/BotController.h"
#include "game/match/bot/SimpleBot.h"
#include "game/match/conductor/GameController.h"
#include "game/match/cutscenes/Cutscenes.h"
#include "game/match/hud/HitFeedback.h"
#include "game/match/hud/UIGameplay.h"
#include "game/match/skills/Auras.h"
#include "game/match/skills/SkillController.h"
#include "game/match/stage/LightShows.h"
#include "game/match/stage/Lights.h"
#include "game/match/stage/StageCameras.h"
#include "game/match/stage/StageLayout.h"
#include "game/match/stage/StageLook.h"
#include "game/match/stage/StageSet.h"
#include "game/match/streaks/StreakManager.h"
#include "game/rhythm/editor/TapToStartGameplay.h"
#include "game/rhythm/lanes/BuildLanes.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/tutorial/TutorialLayer.h"

namespace qv {
namespace {

// The position is local to the group that holds the place, and the scale applies to all axes
// alike.
struct Spot {
  Vec3 position;
  float scale;
};

// The leader's spot comes first. Team B mirrors team A.
constexpr Spot kSoloSpots[] = {{{0, 0, -1.3f}, 1.4f},
                               {{-1.6f, 0, -0.7f}, 1.2f},
                               {{1.6f, 0, -0.7f}, 1.2f},
                               {{-2.8f, stage::kRiserHeight, 1.1f}, 1.15f},
                               {{2.8f, stage::kRiserHeight, 1.1f}, 1.15f}};
constexpr Spot kTeamSpots[] = {{{-0.8f, 0, -1.45f}, 1},
                               {{-1.95f, 0, -1.1f}, 0.88f},
                               {{-3.05f, 0, -0.65f}, 0.88f},
                               {{-1.6f, stage::kRiserHeight, 1}, 0.9f},
                               {{-2.8f, stage::kRiserHeight, 1.1f}, 0.9f}};

// A side of -1 mirrors x alone: the team leader's -0.8 becomes 0.8, with height and depth kept.
// The facing is the same on both sides. The result keeps the order of the spots, so the leader
// stays first.
GameController::Nodes AddPlaces(Node& group, std::span<const Spot> spots, float side = 1) {
  GameController::Nodes places;
  for (const Spot& spot : spots) {
    // The size is read before the place is added, hence the + 1 for names that start at Place1.
    Node* place = group.AddChild("Place" + std::to_string(places.size() + 1));
    place->SetLocalPosition(spot.position * Vec3(side, 1, 1));
    place->SetLocalEuler(stage::kFacingAudience);
    place->SetLocalScale(spot.scale);
    places.emplace_back(place);
  }
  return places;
}

// Reads the nodes' local positions, so the places must have been set by AddPlaces before.
std::vector<PositionCharacter> PosesOf(const GameController::Nodes& places) {
  std::vector<PositionCharacter> poses;
  for (const Node* place : places) poses.push_back({place->LocalPosition(), stage::kFacingAudience});
  return poses;
}

void AddDancersPlaces(Node& set, GameController& match) {
  match.lsTransCharacters = AddPlaces(*set.AddChild("Solo"), kSoloSpots);
  // Only the solo places get a child node for a dancer; the team places stay bare here.
  for (Node* place : match.lsTransCharacters) place->AddChild("Dancer");
  match.lsTransCharactersTeamA = AddPlaces(*set.AddChild("TeamA"), kTeamSpots);
  match.lsTransCharactersTeamB = AddPlaces(*set.AddChild("TeamB"), kTeamSpots, -1);
  match.lsPositionCharacterTeamA = PosesOf(match.lsTransCharactersTeamA);
  match.lsPositionChracterTeamB = PosesOf(match.lsTransCharactersTeamB);
  match.animatorDefaultCharacter = DancerController(DancerMedley::kDefault);
}

void AddLanes(Node& root, GameController& match) {
  Tessaline::BuildLanes(*root.AddChild("Lanes"), match);
  // This camera gives up its clear colour and, in the loop below, the layers of the backdrop,
  // scenery, podium, stage, preview and cover, so that it does not draw them along with the lanes.
  match.camera->clearColor.reset();
  for (const int layer : {stage::kBackdropLayer, stage::kSceneryLayer, stage::kPodiumLayer, stage::kLayer,
                          stage::kPreviewLayer, stage::kCoverLayer}) {
    // Clears one bit at a time, so the layers not listed keep their setting.
    match.camera->layerMask &= ~Camera::LayerBit(layer);
  }
  // Gives one hint to each marker in the markers' order, counting lanes from 0, so both lists
  // share their indices.
  for (int lane = 0; const Node* marker : match.lsTransPerfects) {
    match.lsGoTapToStars.emplace_back(BuildTapToStartHint(root, lane++, marker->Position()));
  }
  match.streakManager = match.songManager->GetNode()->Add<StreakManager>();
  match.songManager->onSongFinished.Bind({&match, &GameController::ShowResultUI});
  match.defaultSongItem = LoadDefaultChart();
}

void AddStage(Node& root, GameController& match) {
  // The saved arena picks both the cover's picture and the stage that is built, so the index must
  // be valid for lsBGStages as well.
  const int arena = ConfigArena::Instance()->GetArenaIndexByID(CurrentSave().arenaID);
  // The song manager keeps hold of this backdrop's picture, while the cover below is given its
  // sprite at once.
  match.songManager->spriteBG =
      stage::BuildBackdrop(*root.AddChild("Backdrop"), stage::kBackdropLayer, stage::kBackdropDepth);
  match.backgroundCutscene = root.AddChild("Cover");
  stage::BuildBackdrop(*match.backgroundCutscene, stage::kCoverLayer, stage::kCoverDepth)->sprite =
      Sprite::Find(ConfigColor::Instance()->lsBGStages.at(arena));

  Node& set = *root.AddChild("Stage");
  // One of the layers that AddLanes takes from the lanes' camera.
  set.layer = stage::kLayer;
  match.metronome = set.Add<stage::Metronome>();
  stage::BuildStageCamera(*set.AddChild("Camera"));
  match.spriteStage = stage::BuildStage(set, arena);
  match.goAnimStartSong = stage::BuildStartShow(set);
  match.goAnimEndStage = stage::BuildStageEndShow(set);
  match.goAnimEndSong = stage::BuildSongEndShow(set);
  match.goAnimSwipe = stage::BuildSwipeShow(set);
  match.skillController = BuildAuras(*set.AddChild("Auras"));
  AddDancersPlaces(set, match);

  for (int index = 0; index < stage::kArenaCount; ++index) {
    // Stores a builder for each arena instead of a finished hall; nothing is built until one is
    // called with a node. The index is captured by value, since the loop variable is gone by then.
    match.stageList.emplace_back([index](Node& hall) { stage::BuildHall(hall, index); });
  }
  // Assigned before BuildCutscenes, which is handed nothing but the controller.
  match.parentCutscene = set.AddChild("Cutscenes");
  BuildCutscenes(match);
}

void AddBot(Node& root, GameController& match) {
  Node& bot = *root.AddChild("Bot");
  match.botController = bot.Add<BotController>();
  match.botController->simpleBot = bot.Add<SimpleBot>();
}

void AddInterface(Node& root, GameController& match) {
  Node& canvas = *root.AddChild("Canvas");
  canvas.Add<Canvas>();
  // The canvas gets its layers in a fixed order: effects, screens and, at the end of this
  // function, the tutorial.
  Node& effects = Group().Stretch().Named("Effects").BuildUnder(canvas);
  Node& layer = Group().Stretch().Named("Screens").BuildUnder(canvas);
  UIIngameManager& screens = *layer.Add<UIIngameManager>();
  screens.transAnimUI = &effects;

  // The gameplay screen is made here directly, so it has to be entered in lsUI by hand for the
  // screen manager to know of it.
  UIGameplay& hud = *Templates::Instantiate(ScreenPath(UIIndex::UIGameplay), &layer)->Get<UIGameplay>();
  screens.lsUI.emplace_back(&hud);
  // The combo system must already sit on the song manager's node, as the result of Get is used
  // unchecked. From here on each combo update goes straight to the counter.
  match.songManager->GetNode()->Get<Tessaline::ComboSystem>()->onComboUpdate.Bind(
      {hud.comboCounter, &ComboCounter::Show});

  TutorialLayer().BuildUnder(canvas);
}

}  // namespace

// Uses the same index that AddInterface turns into a path, so it has to run before a match scene
// is built.
void RegisterHud() { RegisterScreen(UIIndex::UIGameplay, GameplayView); }

void BuildMatchScene(Node& root) {
  GameController& match = *root.AddChild("GameController")->Add<GameController>();
  AddLanes(root, match);
  AddStage(root, match);
  AddBot(root, match);
  AddInterface(root, match);
}

}  // namespace qv
