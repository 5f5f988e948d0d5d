#pragma once

#include "game/songs/cells/SongCell.h"

namespace qv {

class Image;

/// The library's song cell: the best result, the missions, the mode and the launch.
class MainMenuSongItem : public SongCell {
 public:
  void OnSetupSongItem(int idSong);
  /// The mission badge.
  void UpdateNotify();

  /// It does not test the lock: a locked cell hides its play controls.
  void PlaySong();
  void OnPlaySongClicked() { PlaySong(); }
  void OnPlayAdsClicked();
  void OnBuySongClicked();
  void OnAchievementClicked();
  void AddHardSong();
  void RemoveHardSong();

  Ref<Image> imgRank;
  Ref<Node> goNotify, goMedal, goLock, goUnlock, goAchievement;
  Ref<Label> txtHighScore, txtUnlock;
  Ref<Button> btnPlayGame, btnAchievement;
  /// Like its toggles, it stays as it is when the cell gets another song.
  bool isHardMode = false;
  /// In gems.
  int priceSong = 20;

 private:
  void OnPreviewAsked(bool hasAudio) override;
  void ShowBestResult();
  void ShowLock();
};

NodeSpec SongItemView(MainMenuSongItem& item);

}  // namespace qv
