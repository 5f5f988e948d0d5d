/*
 * Floods a node's effect player with one-shots and checks which clips Find still reports after
 * eviction, Stop, running out and deactivating the node.
 */
#include "engine/audio/SoundEffectPlayer.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

// Each call makes a clip of its own with equal name and samples, so Find has to tell them apart by
// identity.
AudioClipPtr OneSecond() { return AudioClip::FromSamples("effect", std::vector<float>(kMixRate, 0.1f), 1, kMixRate); }

TEST(SoundEffectPlayerTest, AFloodOfEffectsSparesALoopAndEndsWithTheNode) {
  Audio::Reset();
  Engine engine;
  Node* node = Node::Create("Effects");
  SoundEffectPlayer* effects = node->Add<SoundEffectPlayer>();
  const AudioClipPtr hum = OneSecond(), first = OneSecond(), click = OneSecond();

  effects->Play(hum, true);
  effects->Play(first);
  for (int i = 0; i < 100; ++i) effects->Play(click);
  EXPECT_EQ(node->ChildCount(), SoundEffectPlayer::kMaxSources);
  EXPECT_FALSE(effects->Find(first));

  effects->Stop(click);
  EXPECT_FALSE(effects->Find(click));
  effects->Play(click);
  // Two seconds outlast the one-second click, while the looping hum goes on.
  Audio::BeginFrame(2);
  EXPECT_FALSE(effects->Find(click));
  EXPECT_TRUE(effects->Find(hum));

  node->SetActive(false);
  EXPECT_FALSE(effects->Find(hum));
}

}  // namespace
}  // namespace qv
