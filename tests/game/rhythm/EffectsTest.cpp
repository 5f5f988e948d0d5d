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

/// The glow's alpha at a point of its axis, from 0 to 1.
float AlphaAt(const Glow& glow, float at) {
  for (std::size_t i = 0; i + 1 < glow.stops.size(); ++i) {
    const GlowStop& from = glow.stops[i];
    const GlowStop& to = glow.stops[i + 1];
    if (at <= to.at) return Lerp(from.alpha, to.alpha, InverseLerp(from.at, to.at, at));
  }
  return glow.stops.back().alpha;
}

TEST(LaneGlow, ItsStripsCoverItsRectangleShadedAsItsStops) {
  const Rect rect{{-1, -2}, {3, 4}};
  for (const Glow* glow : {&kNeonGlow, &kLaneGlow}) {
    Geometry geometry;
    WorldList list;
    list.Begin(geometry, Mat4{1});
    list.BeginQuads(nullptr, false, Vec3{0});
    AddGlow(list, {.origin = Vec3{0}, .right = {1, 0, 0}, .up = {0, 1, 0}, .color = kWhite}, rect, *glow);
    const int axis = glow->axis;
    float reached = rect.min[axis];
    bool isLit = false;
    for (std::size_t first = 0; first < geometry.vertices.size(); first += 4) {
      const auto strip = std::span(geometry.vertices).subspan(first, 4);
      float from = INFINITY, to = -INFINITY;
      for (const Vertex& corner : strip) {
        const Vec2 point{corner.position};
        EXPECT_TRUE(point[1 - axis] == rect.min[1 - axis] || point[1 - axis] == rect.max[1 - axis]);
        const float alpha = AlphaAt(*glow, InverseLerp(rect.min[axis], rect.max[axis], point[axis]));
        EXPECT_NEAR(corner.color[3], alpha * 255, 1) << point.x << ", " << point.y;
        from = std::min(from, point[axis]);
        to = std::max(to, point[axis]);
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
      for (const std::string& name : Split(Join(choice.lsAnimationIndex, ","), ',')) {
        EXPECT_TRUE(effects.CheckAndUseAnimationNote(name)) << name;
      }
    }
  }
}

TEST_F(EffectsTest, AStepWaitsForTheLongestOfTheStepBefore) {
  Start({{9}});
  ConvertEffectFromJson& effects = *match->convertEffectFromJson;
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
  for (float bar = 1; bar < 40; bar += 2) {
    notes.insert(notes.end(), {{bar}, {bar + 0.25f, kSwipeUp, 0}, {bar + 0.5f, kHold, 2, 1}});
  }
  Node& root = *match->GetNode()->Parent();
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
  EXPECT_FALSE(pools.SpawnFromPool("Coin"));
  Node* first = pools.SpawnFromPool("Coin", "Effects/CoinNoteVFX");
  EXPECT_NE(pools.SpawnFromPool("Coin"), first);
  first->SetActive(false);
  EXPECT_EQ(pools.SpawnFromPool("Coin"), first);
}

}  // namespace
}  // namespace qv::Tessaline
