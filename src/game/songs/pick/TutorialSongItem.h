#pragma once

#include "game/songs/cells/SongCell.h"

namespace qv {

class UITutorialSongPick;

/// A song of the solo pick.
class TutorialSongItem : public SongCell {
 public:
  void OnSetupItem(int idSong, UITutorialSongPick* pick);
  void PlayMusic() { OnPlayMusicClicked(); }
  void OnPlayClicked();
  void OnAdPlayClicked();
  /// Makes it the next match's song, solo and normal.
  void SetIDSong() const;

  Ref<Node> goLock, goBtnAds, goBtnPlay;

 private:
  void OnPreviewStarted() override;

  Ref<UITutorialSongPick> parent;
  int songID = 0;
};

}  // namespace qv
