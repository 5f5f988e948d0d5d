#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"

namespace qv {

class CanvasGroup;
class MainMenuSongItem;
class NodeSpec;

/// A recycling list of song cells.
class InfinitySongItem : public Component, public ListSource {
 public:
  void OnInit(std::vector<int> lsIdSongs);
  /// With every song that the catalogue shows.
  void OnInit();
  /// Reloads at the top.
  void OnSetup();
  /// The tutorial's: glides up to the top, and makes the second song the target of the Song tab's last step.
  void PlayAnimScroll();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<RecyclingList> scrollerSongItem;
  std::vector<int> songScrollItemDatas;
  Ref<MainMenuSongItem> songItemTemplate;
  Ref<CanvasGroup> canvasGroup;
  Ref<Node> goEmpty;

 private:
  Routine SmoothMomentumToTop_Stable(int startIndex);
  void HandOverToTutorial();
  void PrepareTutorialCopy(int idSong);
};

NodeSpec SongScrollView(InfinitySongItem& list);

}  // namespace qv
