/*
 * Tests what the lanes show: gradient strips, beat animations, recoloured notes and the pools
 * behind them. The gradient test draws straight into a geometry buffer and needs no game, while
 * the others run on the lanes fixture, most of them with a made-up chart. Those reach the effects
 * through the match and the notes through the song's tracks, then let time pass or play notes
 * before looking at the state left behind.
 */
#include "LanesFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldList.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/lanes/LaneArt.h"
#include "game/rhythm/lanes/PoolNoteManager.h"
#include "game/rhythm/lanes/Track.h"

namespace qv::Tessaline {
namespace {

using namespace NoteCode;
using EffectsTest = LanesFixture;

/// The gradient's alpha at a point from 0 to 1 of its way.
float AlphaAt(const Gradient& gradient, float at) {
  // Points outside the stops take the nearest end's alpha, and there must be at least one stop.
  // With alpha 0 at 0 and 1 at 0.5, the point 0.25 gives 0.5. Two stops at one place never form
  // the segment used, as the point would have matched the earlier stop.
  const std::span<const GradientStop> stops = gradient.stops;
  if (at <= stops.front().at) return stops.front().alpha;
  for (std::size_t i = 0; i + 1 < stops.size(); ++i) {
    if (at <= stops[i + 1].at)
      return Lerp(stops[i].alpha, stops[i + 1].alpha, InverseLerp(stops[i].at, stops[i + 1].at, at));
  }
  return stops.back().alpha;
}

// The quads are views into the geometry's vertices, so they hold only while that storage stays
// alive and doesn't grow.
struct Drawn {
  Geometry geometry;
  std::vector<std::span<const Vertex>> quads;
};

Drawn DrawGradient(const Gradient& gradient, const Rect& rect) {
  Drawn drawn;
  WorldList list;
  list.Begin(drawn.geometry, Mat4{1});
  list.BeginQuads(nullptr, false, Vec3{0});
  list.AddGradient({.origin = Vec3{0}, .right = {1, 0, 0}, .up = {0, 1, 0}, .color = kWhite}, rect, gradient);
  // The vertices are cut into fours only once the gradient is fully added, since further growth
  // could move them from under the spans.
  for (std::size_t first = 0; first < drawn.geometry.vertices.size(); first += 4) {
    drawn.quads.push_back(std::span(drawn.geometry.vertices).subspan(first, 4));
  }
  return drawn;
}

TEST(Gradients, StripsCoverTheirRectangleEdgeToEdgeShadedAsTheirStops) {
  const Rect rect{{-1, -2}, {3, 4}};
  for (const Gradient* gradient : {&kNeonGradient, &kLaneGradient}) {
    const int axis = gradient->axis;
    // Each strip must begin where the one before it ended, which rules out gaps, overlaps and
    // strips drawn out of order.
    float reached = rect.min[axis];
    bool isLit = false;
    for (const std::span<const Vertex> strip : DrawGradient(*gradient, rect).quads) {
      float from = INFINITY, to = -INFINITY;
      for (const Vertex& corner : strip) {
        const Vec2 point{corner.position};
        EXPECT_TRUE(point[1 - axis] == rect.min[1 - axis] || point[1 - axis] == rect.max[1 - axis]);
        const float alpha = AlphaAt(*gradient, InverseLerp(rect.min[axis], rect.max[axis], point[axis]));
        EXPECT_NEAR(corner.color[3], alpha * 255, 1) << point.x << ", " << point.y;
        from = std::min(from, point[axis]);
        to = std::max(to, point[axis]);
        // At least one corner must be fully opaque, or a gradient that is clear throughout would
        // pass.
        isLit |= corner.color[3] == 255;
      }
      EXPECT_FLOAT_EQ(from, reached);
      reached = to;
    }
    EXPECT_FLOAT_EQ(reached, rect.max[axis]);
    EXPECT_TRUE(isLit);
  }
}

TEST_F(EffectsTest, EveryAnimationThatTheTableNamesExists) {
  Start({{1}});
  ConvertEffectFromJson& effects = *match->convertEffectFromJson;
  for (const AnimationBeatNoteData& moment : effects.templateAnimationBeat->lsAnimationBeatNoteDatas) {
    for (const AnimationIndexData& choice : moment.lsAnimationIndexDatas) {
      // An entry may itself name several animations, so the list is joined and split again: "A,B"
      // and "C" become A, B and C.
      for (const std::string& name : Split(Join(choice.lsAnimationIndex, ","), ',')) {
        EXPECT_TRUE(effects.CheckAndUseAnimationNote(name)) << name;
      }
    }
  }
}

TEST_F(EffectsTest, AStepWaitsForTheLongestOfTheStepBefore) {
  Start({{9}});
  ConvertEffectFromJson& effects = *match->convertEffectFromJson;
  // The first entry plays two animations together and the second is the step that follows. The
  // glow must still be absent after 0.6 s and present after 2.6 s.
  const TemplateAnimationBeat beats{{}, {{ActionAnimationBeat::Streak1, {{{"SideFlash,Sparkles", "StreakGlow1"}}}}}};
  effects.templateAnimationBeat = &beats;
  effects.PlayAnimationNote(ActionAnimationBeat::Streak1);
  session.Wait(0.6);
  EXPECT_FALSE(effects.CheckVFXAvailable("StreakGlow1"));
  session.Wait(2);
  EXPECT_TRUE(effects.CheckVFXAvailable("StreakGlow1"));
  effects.DisableBeatAnimation(ActionAnimationBeat::Streak1);
  EXPECT_FALSE(effects.CheckVFXAvailable("StreakGlow1"));
}

TEST_F(EffectsTest, ALongSongMakesNothingNewOnceItsPoolsAreWarm) {
  std::vector<ChartNote> notes;
  // This makes 20 rounds of a tap, a swipe and a hold, 60 notes in all. The first 15 are five
  // rounds, enough to warm the pools before the components are counted.
  for (float bar = 1; bar < 40; bar += 2) {
    notes.insert(notes.end(), {{bar}, {bar + 0.25f, kSwipeUp, 0}, {bar + 0.5f, kHold, 2, 1}});
  }
  Node& root = *match->GetNode()->Parent();
  // The interface animations get a parent under the same root, so that anything they create is
  // counted too.
  match->convertEffectFromJson->transAnimUI = root.AddChild("Interface");
  Start(notes);
  drive::PlayNotes(session, {.maxNotes = 15});
  const size_t components = root.ComponentsInChildren(true).size();
  drive::PlayNotes(session);
  EXPECT_EQ(root.ComponentsInChildren(true).size(), components);
}

TEST_F(EffectsTest, TheEndOfAColourRangeRecoloursAllButStageEndNotes) {
  const SongItemPtr chart = MakeChart({{1}, {2, kTap, 0}, {3, kStageEnd, 2}});
  chart->lsRangeColorNotes = {{0, 2}};
  // The song is started by hand because Start builds its own chart, which would have no colour
  // ranges.
  song->SetDefaultSong(chart);
  song->GetNoteColors();
  song->PlaySong(false, false);
  drive::PlayNotes(session, {.maxNotes = 1});
  const auto textureOn = [this](int lane) {
    return song->trackManager->tracks[lane]->runtimeNote.at(0)->meshRenderer->textureOverride.GetSprite();
  };
  EXPECT_EQ(textureOn(0), Sprite::Find(song->currentNodeColor.lsTextureNotes.at(1)));
  EXPECT_EQ(textureOn(2), nullptr);
}

TEST_F(EffectsTest, ATaggedPoolReusesFreeItemsAndGrows) {
  PoolNoteManager& pools = *PoolNoteManager::Instance();
  // A tag has no pool until a spawn names its prefab. After that the tag alone is enough, and an
  // item is free again once it is inactive.
  EXPECT_FALSE(pools.SpawnFromPool("Coin"));
  Node* first = pools.SpawnFromPool("Coin", "Effects/CoinNoteVFX");
  EXPECT_NE(pools.SpawnFromPool("Coin"), first);
  first->SetActive(false);
  EXPECT_EQ(pools.SpawnFromPool("Coin"), first);
}

}  // namespace
}  // namespace qv::Tessaline
