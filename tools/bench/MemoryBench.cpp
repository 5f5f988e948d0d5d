#include <vector>

#include "bench/Bench.h"
#include "bench/Drawing.h"
#include "drive/Session.h"
#include "engine/assets/Sprite.h"
#include "engine/render/Renderer.h"
#include "game/data/Pieces.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/framework/SceneName.h"

namespace qv::bench {
namespace {

constexpr int kSettledMatch = 5;
constexpr int kMatches = 50;

/// Drawing in software is slow, so the game is only looked at now and then: long enough for stale pictures to go.
void Watch(drive::Session& session) {
  constexpr int kFrames = 150;
  Renderer& renderer = session.GetRenderer();
  ShowUntilLoaded(renderer);
  for (int frame = 0; frame < kFrames; ++frame) renderer.BuildFrame();
  DrawFrame(renderer);
}

void PlayMatch(drive::Session& session, bool isBattle, int idSong) {
  session.Run(fmt::format("enter {} {}\nplay notes 20", isBattle ? "battle" : "solo", idSong));
  Watch(session);
  session.Run("play");
  while (SceneName::IsMatch()) session.Run("monkey 1");
  session.Wait(3);
  Watch(session);
}

/// Battles and solos in turn, each on another song, and back to the menu by whatever way the monkey takes.
void MeasureMemory() {
  Sprite::SetStreaming(true);
  drive::Session session;
  session.Run("set lategame\nset ads watch\nset store fail\nuntil started");
  const std::vector<int> songs = ParseSongIds(RemoteConfigManager::GetAllSongArena());
  double settled = 0;
  for (int match = 1; match <= kMatches; ++match) {
    PlayMatch(session, match % 2 == 1, songs[match % songs.size()]);
    if (match == kSettledMatch) settled = ResidentMegabytes();
  }
  const double last = ResidentMegabytes();
  Sprite::SetStreaming(false);
  Report("memory.rss_5th_match_mb", settled);
  Report("memory.rss_50th_match_mb", last);
  Report("memory.growth_percent", (last / settled - 1) * 100);
}

const Benchmark kMemory("memory", MeasureMemory);

}  // namespace
}  // namespace qv::bench
