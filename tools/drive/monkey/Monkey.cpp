#include <algorithm>
#include <array>
#include <map>

#include "drive/Command.h"
#include "drive/Gestures.h"
#include "drive/Player.h"
#include "drive/Targets.h"
#include "drive/monkey/Watchdog.h"
#include "drive/monkey/Weather.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace qv::drive {
namespace {

constexpr float kDragChance = 0.1f;
constexpr double kDragSeconds = 0.25;
constexpr float kTwoFingerChance = 0.05f;
constexpr float kStrayTapChance = 0.04f;
constexpr float kWeatherChance = 0.12f;
/// Of this many controls drawn at random, the one pressed least so far is taken.
constexpr int kCuriosity = 3;
/// Often none, because faults hide in the second tap of a hasty player.
constexpr std::array kPauses{0.0, 0.0, 0.1, 0.4, 0.4, 1.0, 2.5};
/// Long enough for whatever a screen does by itself to happen under an open ad or payment sheet.
constexpr double kDawdleSeconds = 12;
constexpr float kDawdleChance = 0.02f;
constexpr std::array kTexts{"a", "Night", "  ", "12345678901234567890", "<b>é♪", "%s {} \\"};
constexpr std::array kSecondsLate{0.0, 0.0, 0.0, 0.06, -0.08, 0.4};
constexpr float kInterruptionChance = 0.35f;
constexpr int kMostNotesBeforeInterruption = 60;
/// Longer than any screen may keep the player waiting with nothing to press.
constexpr double kMaxStuckSeconds = 300;

class Monkey {
 public:
  Monkey(Session& session, bool isStormy) : session_(session), isStormy_(isStormy), watchdog_(session) {}

  void Act() {
    if (isStormy_ && random_.Chance(kWeatherChance)) ChangeWeather(session_, random_);
    Touch(AwaitControls());
    if (Input::HasTextFocus()) TypeText(session_, random_.Pick(kTexts));
    session_.Wait(random_.Chance(kDawdleChance) ? kDawdleSeconds : random_.Pick(kPauses));
    watchdog_.Check();
  }

 private:
  Vec2 AnyPoint() { return Screen::Size() * Vec2{random_.Value(), random_.Value()}; }

  /// Taps about while there is no control, as some screens end on a tap anywhere.
  std::vector<LiveControl> AwaitControls() {
    for (double waited = 0; waited < kMaxStuckSeconds; ++waited) {
      if (IsSongWaitingForPlayer()) PlayAWhile();
      std::vector<LiveControl> controls = LiveControls();
      if (!controls.empty()) return controls;
      if (isStormy_ && random_.Chance(kWeatherChance)) ChangeWeather(session_, random_);
      Tap(session_, AnyPoint());
      session_.Wait(1);
    }
    Fail("no control has answered for {} s", kMaxStuckSeconds);
  }

  void PlayAWhile() {
    PlayStyle style{.secondsLate = random_.Pick(kSecondsLate), .usesKeys = random_.Chance(0.5f)};
    if (random_.Chance(kInterruptionChance)) style.maxNotes = random_.Range(1, kMostNotesBeforeInterruption);
    PlayNotes(session_, style);
  }

  Vec2 Choose(const std::vector<LiveControl>& controls) {
    const LiveControl* choice = &random_.Pick(controls);
    for (int draw = 1; draw < kCuriosity; ++draw) {
      const LiveControl& other = random_.Pick(controls);
      if (presses_[other.path] < presses_[choice->path]) choice = &other;
    }
    ++presses_[choice->path];
    Tell(choice->path);
    return choice->point;
  }

  void Touch(const std::vector<LiveControl>& controls) {
    if (random_.Chance(kStrayTapChance)) {
      Tell("taps anywhere");
      return Tap(session_, AnyPoint());
    }
    const Vec2 point = Choose(controls);
    if (random_.Chance(kDragChance)) {
      Tell("...dragged");
      Drag(session_, point, AnyPoint(), kDragSeconds);
    } else if (random_.Chance(kTwoFingerChance)) {
      Tell("...together with");
      TapTogether(session_, point, Choose(controls));
    } else {
      Tap(session_, point);
    }
  }

  void Tell(std::string_view what) const {
    if (session_.options.verbose) fmt::print(stderr, "  monkey {}\n", what);
  }

  Session& session_;
  bool isStormy_;
  Watchdog watchdog_;
  Random random_{Random::Shared().Next()};
  /// By path.
  std::map<std::string, int> presses_;
};

void RunMonkey(Session& session, Arguments& args) {
  const double actions = args.Number();
  Monkey monkey(session, args.Take("stormy"));
  for (int action = 0; action < actions; ++action) monkey.Act();
}

const Command kMonkey({"monkey", "N [stormy]", RunMonkey, CommandKind::Input});

}  // namespace
}  // namespace qv::drive
