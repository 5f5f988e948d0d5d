#pragma once

namespace qv {

/// What the sound manager asks of a match, which plugs itself in with `Outlet<MatchSong>::Connect(this)`.
class MatchSong {
 public:
  virtual bool IsMatchSongPlaying() const = 0;

 protected:
  ~MatchSong() = default;
};

}  // namespace qv
