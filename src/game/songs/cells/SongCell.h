#pragma once

#include "engine/ui/RecyclingList.h"

namespace qv {

class Button;
class Label;
class NodeSpec;
class SongCover;
struct SongPickData;
namespace Tessaline {
struct SongItem;
}

/// What every song cell shares: its song, and the preview, of which one plays at a time.
class SongCell : public CellView {
 public:
  void Awake() override;
  void OnDisable() override { StopWaiting(); }

  /// Starts or pauses the preview.
  void OnPlayMusicClicked();
  /// Previews a chart that is packed without its audio.
  void DownloadSong(const Tessaline::SongItem& chart);
  /// That song's preview has begun.
  void ResetSongItemCallback(int idSong);
  void ResetButton();

  /// Null until the cell is filled.
  const SongPickData* songPickData = nullptr;
  /// The button shows its play sign: the next tap starts the preview.
  bool isPlaying = true;

  Ref<SongCover> cover;
  // A cell has those of these that it needs.
  Ref<Label> txtSongName, txtArtist, txtBPM;
  /// Rests while the song's bundle is fetched.
  Ref<Button> btnPlay;

 protected:
  /// Shows the cover and the labels, idle.
  void ShowSong(int idSong);
  /// Shows the cell as playing when its song is the menu's preview.
  void FollowLoadedPreview();
  virtual void OnPreviewAsked(bool /*hasAudio*/) {}
  virtual void OnPreviewStarted() {}

 private:
  void PlayLoadedPreview();
  void StopWaiting();

  /// Cells are reused, so a fetch's reports count only while this is what it was when the fetch began.
  int fetch_ = 0;
};

// The pieces of a cell's view.
NodeSpec PreviewCover(SongCell& cell, float side);
/// Runs sideways when it is too long.
NodeSpec SongNameLine(NodeSpec label);
/// Plays a locked song for an ad.
NodeSpec TrySongButton();
NodeSpec PlaySongButton();

}  // namespace qv
