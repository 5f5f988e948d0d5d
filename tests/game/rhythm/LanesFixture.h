/*
 * Loads a scene holding only the lanes and gives tests the means to play a chart on them. Start
 * builds a chart with a silent clip and begins the song, PlayTo and PlayOut step the session until
 * the song reaches a point, and Press and Lift queue touches that the next frame reads. Results
 * are then read from the match's shared stats. Start must come before the stepping helpers, and
 * may be called again within a test for a fresh run.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/Gestures.h"
#include "drive/Player.h"
#include "drive/Session.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/app/Registry.h"
#include "game/data/GameManager.h"
#include "game/data/save/GameSave.h"
#include "game/framework/Observer.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/lanes/BuildLanes.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/ComboSystem.h"
#include "game/rhythm/scoring/StatsSystem.h"

namespace qv::Tessaline {

/// The lanes on their own, playing a made-up chart at 120 beats a minute in which every note is worth 100 points.
class LanesFixture : public testing::Test {
 protected:
  using Grade = TrackComboIndex;

  // The defaults let a test write {1} for a tap in the middle lane at 1 s.
  struct ChartNote {
    float time;
    int code = NoteCode::kTap;
    int lane = 1;
    /// How long a hold lasts.
    float seconds = 0;
  };

  LanesFixture() {
    session.options.game.scene = kKitScene;
    session.Run("set midgame\n wait 0.1");
    GameManager::Instance()->Init();
    // The builder captures this fixture, so it is registered anew for each test. It fills in match
    // when the scene is built, and the managers can be fetched only after that, hence the wait.
    Scenes::Register("Lanes", [this](Node& root) {
      match = root.AddChild("Match")->Add<MatchHost>();
      BuildLanes(root, *match);
    });
    Scenes::Load("Lanes");
    session.WaitUntil([this] { return static_cast<bool>(match); }, 1);
    session.Step();
    song = match->songManager;
    stats = song->statsSystem;
    song->comboSystem->data = song->comboSystem->dataBot = {};
    song->trackManager->SetScorePerNote(100);
  }

  /// The song ends 3 s after its last note.
  static SongItemPtr MakeChart(const std::vector<ChartNote>& notes) {
    constexpr int kSampleRate = 8000;
    const auto chart = std::make_shared<SongItem>();
    chart->bpm = 120;
    chart->totalBeat = static_cast<float>(notes.size());
    for (const auto& [time, code, lane, seconds] : notes) {
      // At 120 beats a minute a beat lasts half a second, so a length in beats is halved and a
      // time doubled. A hold of 0.5 s is stored as 3.75 beats and 1.875, any other note as 1 and
      // 0.5.
      const float beats = seconds > 0 ? seconds * 8 - 0.25f : 1;
      chart->notes.push_back({SongItem::noteNameMapping[lane], code, time, beats / 2, time * 2, beats});
    }
    // The last entry sets the clip's length, so the list can't be empty and should end with its
    // latest note. One at 4 s gives 7 s, or 56000 samples.
    const std::vector<float> silence(static_cast<size_t>((notes.back().time + 3) * kSampleRate));
    chart->clip = AudioClip::FromSamples("Silence", silence, 1, kSampleRate);
    return chart;
  }

  void Start(const std::vector<ChartNote>& notes) {
    song->SetDefaultSong(MakeChart(notes));
    song->PlaySongSelected(song->defaultSong);
    session.Step();
  }

  // The song stops at the first frame at or past the time. A failed assertion leaves only this
  // helper, and the test carries on.
  void PlayTo(float time) {
    ASSERT_TRUE(session.WaitUntil([&] { return song->songPosition >= time; }, 30));
  }
  void PlayOut() {
    ASSERT_TRUE(session.WaitUntil([&] { return !song->songHasStarted; }, 30));
  }

  Vec2 Pad(int lane = 1) const { return match->camera->WorldToScreenPoint(match->GetTransPerfect(lane)->Position()); }
  /// Seen by the next frame.
  static void Finger(InputEvent::Type type, Vec2 at, int finger = 0) {
    Input::Push({.type = type, .pointer = finger, .position = at});
  }
  void Press(int lane = 1, int finger = 0) const { Finger(InputEvent::Type::PointerDown, Pad(lane), finger); }
  void Lift(int lane = 1, int finger = 0) const { Finger(InputEvent::Type::PointerUp, Pad(lane), finger); }

  /// From Miss to Perfect.
  std::vector<int> Grades() const {
    std::vector<int> counts;
    for (const StatsSystem::HitLevel& level : stats->levels) counts.push_back(level.count);
    return counts;
  }
  // Comparing the whole list also proves that no other grade was given: nine perfects are {0, 0,
  // 0, 0, 9}.
  static std::vector<int> Only(Grade grade, int count = 1) {
    std::vector<int> counts(5);
    counts[static_cast<int>(grade)] = count;
    return counts;
  }

  int NotesInUse() const {
    return static_cast<int>(std::ranges::count_if(song->trackManager->pooledNotes, [](Note* n) { return n->inUse; }));
  }

  // Declared first, the session is destroyed last, after the references into its scene.
  drive::Session session;
  Ref<MatchHost> match;
  Ref<SongManager> song;
  Ref<StatsSystem> stats;
};

}  // namespace qv::Tessaline
