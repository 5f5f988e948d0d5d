#include "LanesFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Strings.h"
#include "engine/render/MeshRenderer.h"
#include "game/rhythm/effects/ConvertEffectFromJson.h"
#include "game/rhythm/lanes/PoolNoteManager.h"
#include "game/rhythm/lanes/Track.h"

namespace qv::Tessaline {
namespace {

using namespace NoteCode;
using EffectsTest = LanesFixture;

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
