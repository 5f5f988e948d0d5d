#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/DateTime.h"

// What the player's data asks of the services, which it cannot include. A service implements its interface and plugs
// itself in when it wakes: `Outlet<MusicPlayer>::Connect(this)`.

namespace qv {

class AudioClip;

template <class Interface>
class Outlet {
 public:
  /// It stays connected for as long as it lives.
  template <class Service>
  static void Connect(Service* service) {
    owner_ = service;
    service_ = service;
  }
  /// Null while nothing is connected.
  static Interface* Get() { return owner_ ? service_ : nullptr; }

 private:
  static inline Ref<Object> owner_;
  static inline Interface* service_ = nullptr;
};

class ServerTimeSource {
 public:
  /// Calls one of the two, with the time in UTC. A new request replaces one that is still open.
  virtual void GetServerTime(Callback<DateTime> onSuccess, Action onFailed) = 0;

  /// Set by the game clock once it has the server's time.
  bool IsTimeFetched = false;

 protected:
  ~ServerTimeSource() = default;
};

class MusicPlayer {
 public:
  virtual void AddSoundBGM(std::shared_ptr<const AudioClip> clip) = 0;
  virtual void PlaySoundBGM(float volume, bool isLoop) = 0;
  virtual void PlayBGMInTime(std::shared_ptr<const AudioClip> clip, float startTime, float endTime, bool isLoop) = 0;

 protected:
  ~MusicPlayer() = default;
};

class AchievementLog {
 public:
  /// `details` reads "<id>:<step>".
  virtual void LogAchievementComplete(const std::string& details) = 0;

 protected:
  ~AchievementLog() = default;
};

}  // namespace qv
