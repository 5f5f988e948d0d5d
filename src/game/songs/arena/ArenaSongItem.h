#pragma once

#include "game/songs/cells/SongCell.h"

namespace qv {

/// A song that an arena unlocks, to be listened to.
class ArenaSongItem : public SongCell {
 public:
  void OnSetupItem(int idSong) { ShowSong(idSong); }
  void OnPlayClicked() { OnPlayMusicClicked(); }
};

/// A tile of that width, with the cover over the name, artist and tempo: `ArenaSongCell().Into(ui.songTemplate)`.
NodeSpec ArenaSongCell(float width = 288);

}  // namespace qv
