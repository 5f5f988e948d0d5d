#pragma once

#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/framework/screens/BaseUI.h"

namespace qv {

class NodeSpec;
class TutorialSongItem;
struct SongPickData;

/// The songs behind the solo button. Before the second match it is a choice of three, with no way back.
class UITutorialSongPick : public BaseUI, public ListSource {
 public:
  void OnInit() override;
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  void OnPlayClicked(const SongPickData& song);
  void OnRandomSongClicked();
  void ShowLoadingGame(const SongPickData& song);
  void OnUserScroll();
  void StartArrowTimer();
  void ResetArrowTimer();

  int GetNumberOfCells() override;
  float GetCellViewSize(int dataIndex) override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<Node> rectContentGame, rectArrow, rectTitle, rectList;
  /// Above the title of the first pick.
  Ref<Node> goWelcome;
  Ref<RecyclingList> scrollerSongItem;
  Ref<TutorialSongItem> songItemTemplate;
  Ref<Node> goBtnBack, goBtnRandom;
  float timerShowArrow = 3;

 private:
  void SetUpFirstPick();
  TutorialSongItem* FirstCell() const;
  Routine PointAtFirstSong();

  std::vector<int> songScrollItemDatas;
  RoutineHandle arrowTimer_;
};

NodeSpec SongPickView(UITutorialSongPick& ui);

}  // namespace qv
