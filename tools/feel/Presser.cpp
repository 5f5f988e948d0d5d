#include "feel/Presser.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <set>

namespace qv::feel {
namespace {

/// The song starts at its beginning, after a count-in, so its first seconds are where to look.
constexpr double kSearchedSongSeconds = 12;
constexpr double kSearchWindowSeconds = 0.1;
/// How often the offset and the clock are looked at again while waiting.
constexpr double kFollowSeconds = 0.25;
/// The last stretch of a wait is spent awake, as a sleep may overshoot.
constexpr double kAwakeSeconds = 0.001;
constexpr double kAgreement = 2;

}  // namespace

Presser::Presser(const Recording& recording, const Plan& plan, Keyboard& keyboard, double lastSongSeconds)
    : recording_(recording), plan_(plan), keyboard_(keyboard), lastSongSeconds_(lastSongSeconds) {
  thread_ = std::thread([this] { Run(); });
}

Presser::~Presser() { Stop(); }

void Presser::Stop() {
  isStopping_ = true;
  if (thread_.joinable()) thread_.join();
}

std::optional<Match> Presser::FirstMatch() const { return hasFound_ ? first_ : std::nullopt; }

void Presser::Run() {
  while (!isStopping_ && !FindSong()) SleepUntil(MonotonicSeconds() + kSearchWindowSeconds);
  for (const KeyStep& step : plan_.keys) {
    if (isStopping_ || step.songSeconds > lastSongSeconds_) break;
    WaitForSong(step.songSeconds);
    if (isStopping_) break;
    sent_.push_back({step, keyboard_.Send(step.key, step.isDown)});
  }
  // A key left down stays down on the display after the song.
  std::set<Key> down;
  for (const SentKey& sent : sent_) {
    if (sent.step.isDown) {
      down.insert(sent.step.key);
    } else {
      down.erase(sent.step.key);
    }
  }
  for (const Key key : down) sent_.push_back({{.key = key}, keyboard_.Send(key, false)});
  isDone_ = true;
}

bool Presser::FindSong() {
  const std::int64_t count = recording_.Count();
  const std::span<const float> recorded(recording_.Samples(), static_cast<std::size_t>(count));
  const auto window = static_cast<std::int64_t>(kSearchWindowSeconds * recording_.SampleRate());
  const std::optional<Match> match = FindInSong(recorded, count - window, plan_.song, 0,
                                                static_cast<std::int64_t>(kSearchedSongSeconds * plan_.sampleRate));
  if (!match) return false;
  // A window blurred by other sounds may match the song a period of its music away; two that agree do not.
  if (!unconfirmed_ || std::abs(unconfirmed_->offset - match->offset) > kAgreement) {
    unconfirmed_ = match;
    return false;
  }
  unconfirmed_.reset();
  first_ = match;
  offset_ = match->offset;
  const std::vector<Arrival> arrivals = recording_.Arrivals();
  clock_ = SoundClock(arrivals, recording_.SampleRate());
  lastFollowed_ = MonotonicSeconds();
  hasFound_ = true;
  return true;
}

void Presser::Follow() {
  lastFollowed_ = MonotonicSeconds();
  const std::vector<Arrival> arrivals = recording_.Arrivals();
  clock_ = SoundClock(arrivals, recording_.SampleRate());
  const std::int64_t count = recording_.Count();
  const std::span<const float> recorded(recording_.Samples(), static_cast<std::size_t>(count));
  const auto window = static_cast<std::int64_t>(kSearchWindowSeconds * recording_.SampleRate());
  if (const std::optional<Match> match = FollowFrom(recorded, count - window, plan_.song, offset_)) {
    // One window can be blurred by the game's own sounds; two in a row that agree are not.
    if (std::abs(match->offset - offset_) <= kAgreement) return;
    if (unconfirmed_ && std::abs(unconfirmed_->offset - match->offset) <= kAgreement) {
      offset_ = match->offset;
      unconfirmed_.reset();
    } else {
      unconfirmed_ = match;
    }
  }
}

void Presser::WaitForSong(double songSeconds) {
  while (!isStopping_) {
    const double moment = clock_.SecondsAt(songSeconds * plan_.sampleRate + offset_);
    const double now = MonotonicSeconds();
    if (now >= moment) return;
    if (now - lastFollowed_ > kFollowSeconds && moment - now > kFollowSeconds / 2) {
      Follow();
      continue;
    }
    if (moment - now > kAwakeSeconds) SleepUntil(std::min(moment - kAwakeSeconds, now + kFollowSeconds));
  }
}

}  // namespace qv::feel
