#pragma once

#include "game/framework/screens/BaseUI.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct SongPickData;

/// Between the battle button and the battle: picks the song, fetches it and loads the match.
class UIPVPSong : public BaseUI {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnHide() override { StopWaiting(); }

  void CheckAndDownloadSong();
  void CountdownDownloadContent();
  void ShowErrorDownloadContent();
  void OnCancelClicked();

  Ref<Label> txtSongName, txtArtist, txtLoading;
  /// Grow beside `txtLoading`.
  Ref<Label> txtLoadingDots;
  Ref<Image> imgSong, imgLoading;
  Ref<Node> goBtnCancel;
  /// Seconds allowed for the download.
  float countdownTime = 60;
  /// For testing downloads: every battle takes a song that has a bundle.
  bool isCheatDownload = false;

 private:
  void PickSong();
  int DrawSongId() const;
  void ReportPick() const;
  void StopWaiting();
  Routine OfferCancel();
  Routine CountdownDownloadBundle();
  Routine ShowGameplay();

  const SongPickData* songPickData = nullptr;
  bool isDownloadedSong = false;
  bool isAssetBundleSong = false;
  float currentTime = 0;
  /// A download goes on after a cancel; its reports count only while this is what it was when it began.
  int attempt_ = 0;
};

NodeSpec PVPSongView(UIPVPSong& ui);

}  // namespace qv
