/*
 * Plays a PlayableDirector's tracks against nodes bound to them and checks what each clip does
 * inside and outside its span. Bind adds a track together with its node, and Ruler clips write
 * their own time into that node's x, so a position reads as a clip time. Sound is checked by the
 * loudest sample recorded while frames and audio advance together.
 */
#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/motion/Animator.h"
#include "engine/motion/PlayableDirector.h"
#include "engine/scene/Node.h"
#include "support/EngineFixture.h"

namespace qv {
namespace {

/// Puts its node's x at the clip's own time.
AnimationClipPtr Ruler(bool keepsToBeat) {
  return std::make_shared<AnimationClip>(
      AnimationClip{.length = 100, .keepsToBeat = keepsToBeat, .script = [](Node& node, float t) {
                      node.SetLocalPosition({t, 0, 0});
                    }});
}

class TimelineTest : public EngineFixture {
 protected:
  TimelineTest() {
    // Kept inactive so that a test can bind its tracks before the director starts.
    director->SetActive(false);
    director->playableAsset->duration = 4;
  }

  Node* Bind(TimelineTrack track) {
    Node* node = Node::Create(track.name);
    node->Add<Animator>();
    // The binding's index is the number of tracks so far, so it must be set before the new track
    // is pushed.
    director->SetBinding(static_cast<int>(director->playableAsset->tracks.size()), node);
    director->playableAsset->tracks.push_back(std::move(track));
    return node;
  }

  float PeakOver(double seconds) {
    std::vector<float> samples;
    Audio::RecordInto(&samples);
    for (double passed = 0; passed < seconds; passed += kFrame) {
      Audio::BeginFrame(kFrame);
      Frames();
    }
    // Recording has to stop before `samples` goes out of scope, since the audio holds its address.
    Audio::RecordInto(nullptr);
    return samples.empty() ? 0 : std::ranges::max(samples);
  }

  PlayableDirector* director = Node::Create("Scene")->Add<PlayableDirector>();
};

TEST_F(TimelineTest, ClipsActOnlyWithinTheirSpansAndInTheirOwnUnits) {
  const Node* inSeconds = Bind({"Seconds", TrackKind::Animation, {{1, 2, Ruler(false)}}});
  const Node* inBeats = Bind({"Beats", TrackKind::Animation, {{1, 2, Ruler(true)}}});
  const Node* lamp = Bind({"Lamp", TrackKind::Activation, {{1, 1}}});
  director->SetActive(true);
  EXPECT_FALSE(lamp->IsActive());

  // Both clips start at 1, so half a second of them has passed: 0.5 in seconds, and 1 in beats at
  // two a second.
  Pass(1.5);
  EXPECT_TRUE(lamp->IsActive());
  EXPECT_NEAR(inSeconds->LocalPosition().x, 0.5, 0.02);
  EXPECT_NEAR(inBeats->LocalPosition().x, 1, 0.04);

  Pass(5);
  EXPECT_FALSE(lamp->IsActive());
  EXPECT_NEAR(inSeconds->LocalPosition().x, 2, 0.02);
  // 6.5 s have passed, but the director stops at its duration of 4, and the clip that ended at 3
  // leaves its last value, 2.
  EXPECT_EQ(director->Time(), 4);
}

TEST_F(TimelineTest, ItCanBeEditedAndJumpedWhileItPlays) {
  director->SetActive(true);
  Pass(1);
  Node* late = Bind({"Late", TrackKind::Animation, {{0, 5, Ruler(false)}}});
  Bind({"Gone", TrackKind::Activation, {{0, 5}}})->Destroy();
  Frames();
  // A track added during play does nothing until the graph is rebuilt, and one whose node is
  // destroyed must do no harm.
  EXPECT_EQ(late->LocalPosition().x, 0);

  director->RebuildGraph();
  EXPECT_NEAR(late->LocalPosition().x, 1, 0.04);
  director->SetTime(99);
  director->Evaluate();
  // The time is limited to the director's 4 s, although the clip would run to 5.
  EXPECT_EQ(late->LocalPosition().x, 4);

  director->SetActive(false);
  late->SetLocalPosition({-1, 0, 0});
  Frames();
  EXPECT_EQ(late->LocalPosition().x, -1) << "the animator is still held";
}

TEST_F(TimelineTest, ASoundEndsWithItsClipOrItsDirector) {
  Audio::Reset();
  // Nine seconds of sound outlast the clip's one, so silence after it can't come from the sound
  // running out.
  const AudioClipPtr hum = AudioClip::FromSamples("hum", std::vector<float>(48000 * 9, 0.5f), 1, 48000);
  Bind({"Music", TrackKind::Audio, {{.start = 0.5, .duration = 1, .audio = hum}}});
  for (const bool isHidden : {false, true}) {
    // Off and on again starts each round from time 0. The sound spans 0.5 to 1.5; the first round
    // measures silence from 1.6 on, the second soon after the director is hidden.
    director->SetActive(false);
    director->SetActive(true);
    EXPECT_EQ(PeakOver(0.4), 0);
    EXPECT_GT(PeakOver(0.5), 0.2);
    if (isHidden) director->SetActive(false);
    PeakOver(isHidden ? 0.1 : 0.7);
    EXPECT_EQ(PeakOver(0.2), 0);
  }
}

}  // namespace
}  // namespace qv
