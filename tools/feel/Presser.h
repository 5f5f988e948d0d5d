#pragma once

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

#include "feel/Alignment.h"
#include "feel/Keyboard.h"
#include "feel/Plan.h"
#include "feel/Recording.h"
#include "feel/SoundClock.h"

namespace qv::feel {

/// A key as it was sent.
struct SentKey {
  KeyStep step;
  double seconds = 0;
};

/// Listens for the song in the recording and, once found, presses the plan's keys as their moments are heard.
class Presser {
 public:
  /// Keys later than `lastSongSeconds` in the song are left out.
  Presser(const Recording& recording, const Plan& plan, Keyboard& keyboard, double lastSongSeconds);
  ~Presser();
  Presser(const Presser&) = delete;

  /// The first match of the song, once it has been heard.
  std::optional<Match> FirstMatch() const;
  bool IsDone() const { return isDone_; }
  void Stop();
  /// Safe once done or stopped.
  const std::vector<SentKey>& Sent() const { return sent_; }

 private:
  void Run();
  bool FindSong();
  /// Waits, following the song, until the moment that `songSeconds` is heard.
  void WaitForSong(double songSeconds);
  void Follow();

  const Recording& recording_;
  const Plan& plan_;
  Keyboard& keyboard_;
  double lastSongSeconds_;
  std::optional<Match> first_;
  double offset_ = 0;
  std::optional<Match> unconfirmed_;
  SoundClock clock_;
  double lastFollowed_ = 0;
  std::vector<SentKey> sent_;
  std::atomic<bool> isDone_ = false;
  std::atomic<bool> isStopping_ = false;
  std::atomic<bool> hasFound_ = false;
  std::thread thread_;
};

}  // namespace qv::feel
