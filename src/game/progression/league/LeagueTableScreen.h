#pragma once

#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/framework/screens/BaseUI.h"
#include "game/progression/league/Ladder.h"

namespace qv {

class CanvasGroup;
class Image;
class Label;
class LeagueUserItem;
class NodeSpec;
class SkeletonGraphic;

/// What the league screen and the popup after a battle share: the rung's banner, its table, and the player's climb.
class LeagueTableScreen : public BaseUI, public ListSource {
 public:
  int GetNumberOfCells() override { return standings.Size(); }
  float GetCellViewSize(int dataIndex) override;
  CellView& GetCellView(RecyclingList& list, int dataIndex) override;

  void AnimateRankUp(int oldRank, int newRank);

  Ref<RecyclingList> scroller;
  Ref<LeagueUserItem> leagueItemTemplate;
  /// The player's line, pinned outside the list.
  Ref<LeagueUserItem> mainUser;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> imgFrame;
  /// By tier.
  std::vector<std::string> lsSpriteFrameLeagues;
  Ref<Label> txtLeague, txtPoints;
  Ref<SkeletonGraphic> medal;

 protected:
  /// Shows the player's rung, ranks its table afresh and fills the pinned line.
  void ShowRung();
  /// Redraws the table with the player's line in the middle.
  void ShowPlayer();
  virtual void OnPlayerShown() {}
  /// Whether the player's line in the table is wholly in sight.
  bool IsPlayerInView() const;
  /// Shows the player at the stored place, and climbs from there if the points earn a better one. Tells whether they
  /// do.
  bool ClimbFromStoredPlace();
  /// One place a frame; the last is stored.
  Routine Climb(int fromRank, int toRank);
  virtual Routine RankUpRoutine(int fromRank, int toRank) = 0;

  Standings standings;
  RoutineHandle rankUpRoutineHandle;
};

/// The rung's banner around `medal`, which holds a `LeagueMedalArt`.
NodeSpec LeagueBanner(LeagueTableScreen& ui, NodeSpec medal);
NodeSpec LeagueTable(LeagueTableScreen& ui);

}  // namespace qv
