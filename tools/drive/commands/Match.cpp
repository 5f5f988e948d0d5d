/*
 * Takes the game straight into a match on one song, without going through the menu. Enter lets
 * start-up end in an empty scene, fetches the song's bundle, sets the choice of match and only
 * then loads the match scene. The waits in between step the game, since nothing moves on without
 * frames.
 */
#include "drive/Command.h"
#include "drive/Failure.h"
#include "drive/Session.h"
#include "engine/core/Math.h"
#include "engine/scene/Scenes.h"
#include "game/app/LoadingScene.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/framework/SceneName.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/hud/UIGameplay.h"
#include "game/services/bundles/AssetBundleManager.h"

namespace qv::drive {
namespace {

constexpr auto kEmptyScene = "Wings";
constexpr double kPatience = 30;

/// Lets start-up end in an empty scene, so that the menu changes nothing in the prepared save.
void StartWithoutMenu(Session& session) {
  // Has to be read before Game(), after which the session counts as running. In a game that was
  // already running, the loading scene is left alone.
  const bool isStarting = !session.IsRunning();
  session.Game();
  if (isStarting) {
    Scenes::Register(kEmptyScene, [](Node&) {});
    session.WaitUntil([] { return Scenes::Find<LoadingScene>() != nullptr; }, kPatience);
    // Must happen while the loading scene is still there, as this field decides where it goes
    // next.
    Scenes::Find<LoadingScene>()->sceneNameToLoad = kEmptyScene;
  }
  session.Run("until started");
}

void FetchBundle(Session& session, int idSong) {
  const SongBundleData* bundle = RemoteConfigManager::GetSongBundleData(idSong);
  // A song without bundle data has nothing to fetch.
  if (!bundle) return;
  // Shared with the callback, which may still come after a timeout has ended this function and its
  // locals.
  const auto isLoaded = std::make_shared<bool>(false);
  AssetBundleManager::Instance()->DownloadSongBundle(bundle->nameBundle, BundleUrl(*bundle),
                                                     Unowned([isLoaded] { *isLoaded = true; }), {}, {}, true);
  if (!session.WaitUntil([&] { return *isLoaded; }, kPatience)) Fail("the bundle of song {} did not arrive", idSong);
}

void Enter(Session& session, Arguments& args, bool isBattle) {
  const int idSong = RoundToInt(args.Number());
  StartWithoutMenu(session);
  FetchBundle(session, idSong);
  ChooseMatch(idSong, isBattle);

  const std::shared_ptr<SceneLoad> load = Scenes::Load(SceneName::kMatch);
  // A finished load is not enough: the match's own screen has to be visible as well.
  if (!session.WaitUntil([&] { return load->isDone && UIGameplay::Visible(); }, kPatience)) Fail("no match began");
}

// As a set-up command it does not make the session start the game first, so StartWithoutMenu can
// still redirect start-up.
const Command kEnterSolo({"enter solo", "SONG", [](Session& session, Arguments& args) { Enter(session, args, false); },
                          CommandKind::SetUp});
const Command kEnterBattle({"enter battle", "SONG",
                            [](Session& session, Arguments& args) { Enter(session, args, true); }, CommandKind::SetUp});

}  // namespace
}  // namespace qv::drive
