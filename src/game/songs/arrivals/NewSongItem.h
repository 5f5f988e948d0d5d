#pragma once

#include "game/songs/cells/SongCell.h"

namespace qv {

/// A song that the last update added.
class NewSongItem : public SongCell {
 public:
  void OnSetup(int idSong);
  /// The position of the first arena that lists the song, or else of the last.
  int GetIndexArenaSong() const;
  void PlayGame();

  Ref<Label> txtUnlock;
  Ref<Node> goBtnPlay, goLock;

 private:
  void OnPreviewAsked(bool hasAudio) override;
};

}  // namespace qv
