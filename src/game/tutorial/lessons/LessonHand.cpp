/*
 * Once per frame, LateUpdate looks through the tracks for the earliest note and fades the hand in
 * when a tutorial song comes within kLeadSeconds of it. It then puts the group on that lane's
 * perfect point and derives the finger's offset and the ring's size and opacity from one clock.
 * The clock is the song's position relative to the note while the song runs, and engine time while
 * it is paused, so the gesture keeps moving.
 */
#include "game/tutorial/lessons/LessonHand.h"

#include "engine/motion/Ease.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/match/conductor/GameController.h"
#include "game/rhythm/judgement/Swipes.h"
#include "game/rhythm/lanes/Note.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/lanes/TrackManager.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using Tessaline::Note;

constexpr float kHandSide = 170;
constexpr Vec2 kFingertip{0.42f, 0.9f};
constexpr float kRingSide = 260;
/// How long before its note the hand appears.
constexpr float kLeadSeconds = 1.3f;
constexpr float kFadeSeconds = 0.15f;
constexpr float kMimeSeconds = 0.8f;
constexpr Vec2 kHoverOffset{34, -22};
constexpr float kSwipeLength = 170;
constexpr float kGripAside = 130;
constexpr float kGripBelow = 80;

struct NextNote {
  const Note* note = nullptr;
  int lane = 0;
};

// Empty slots are skipped, and the strict comparison keeps the lower lane when two notes share a
// time. Without notes the result holds a null note, which callers must test before they use the
// lane.
NextNote FindNextNote(const Tessaline::TrackManager& lanes) {
  NextNote next;
  for (int lane = 0; const Tessaline::Track* track : lanes.tracks) {
    for (const Note* note : track->runtimeNote) {
      if (note && (!next.note || note->noteTime < next.note->noteTime)) next = {note, lane};
    }
    ++lane;
  }
  return next;
}

/// Where the finger mimes a swipe: beside the arrow rather than on it, so that the arrow stays in sight.
Vec2 SwipeGrip(Vec2 way) { return std::abs(way.y) > std::abs(way.x) ? Vec2{kGripAside, 0} : Vec2{0, -kGripBelow}; }

/// From the point that is pressed, at that share of the gesture.
Vec2 FingerOffset(const Note& note, float phase) {
  if (note.action == NoteAction::Swipe) {
    const Vec2 way = Tessaline::SwipeVector(note.swipeDirection);
    // The eased phase carries the finger from the grip to a point 170 further along the swipe.
    return SwipeGrip(way) + way * kSwipeLength * Eased(Ease::InOutCubic, phase);
  }
  // A hold keeps the finger on the note. A tap touches at phase 0, lifts by the full offset at 0.5
  // and is back down at 1.
  return note.IsHold() ? Vec2(0) : kHoverOffset * std::sin(kPi * phase);
}

}  // namespace

void LessonHand::LateUpdate() {
  const GameController& match = *GameController::Instance();
  const Tessaline::SongManager& song = *match.songManager;
  const auto [note, lane] = FindNextNote(*song.trackManager);
  // A note that is already late gives a negative difference and stays due, so the hand remains
  // until the note leaves its track's list.
  const bool isDue = song.isTutorial && note && note->noteTime - song.songPosition < kLeadSeconds;
  group->alpha = MoveTowards(group->alpha, isDue ? 1 : 0, Time::Delta() / kFadeSeconds);
  // Leaving here keeps the last pose while the alpha above runs down, and guards the uses of
  // `note` below.
  if (!isDue) return;

  GetNode()->SetPosition({Vec2(match.camera->WorldToScreenPoint(match.GetTransPerfect(lane)->Position())), 0});
  // The finger comes down as the note arrives, and goes on miming while the note waits.
  const float clock = song.songPaused ? static_cast<float>(Time::Now()) : song.songPosition - note->noteTime;
  const bool hovers = !song.songPaused && clock < 0 && note->action != NoteAction::Swipe;
  // One mime lasts 0.8 seconds: a clock of 1.0 gives 1.25 cycles, hence phase 0.25.
  const float phase = Repeat(clock / kMimeSeconds, 1);
  // The hover offset is full until 0.15 seconds before the note and then shrinks to nothing: at
  // -0.075 it is half, (17, -11).
  rectHand->Rect().SetAnchoredPosition(hovers ? kHoverOffset * Clamp01(-clock / kFadeSeconds)
                                              : FingerOffset(*note, phase));
  imgRing->GetNode()->SetLocalScale(0.3f + Eased(Ease::OutCubic, phase));
  // The ring stays hidden before the touch, then fades out as it grows from 0.3 to 1.3.
  imgRing->color.a = hovers ? 0 : 1 - phase;
}

NodeSpec PointingHand() { return Icon("icon_hand", kHandSide).At(anchor::kCenter).Pivot(kFingertip); }

NodeSpec LessonHandView(LessonHand& hand) {
  return Group(
             {Icon("shockwave", kRingSide).Tint(palette::kGold).Into(hand.imgRing), PointingHand().Into(hand.rectHand)})
      .Size(0)
      .At(anchor::kCenter)
      .Alpha(0)
      .Into(hand.group);
}

}  // namespace qv
