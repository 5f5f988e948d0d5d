/*
 * Lays out the mission popup: the song's picture and names above one row for each mission of the
 * table. Each row is tied to its own `SlotAchievementItem`, and the rows are collected in building
 * order, which `UISongAchievement::OnSetUp` relies on.
 */
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigAchievement.h"
#include "game/songs/missions/SlotAchievementItem.h"
#include "game/songs/missions/UISongAchievement.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec MissionRow(SlotAchievementItem& item) {
  // The mark and the badge share the group stored in `goNotify`, so `EnableReward` shows or hides
  // both with one call.
  return ListRow({
                     Icon({}, 108).Into(item.imgIcon),
                     RowText(Caption().Into(item.txtTitle),
                             {Bar(BarFill(palette::kGreen).Into(item.imgProgress), Caption().Into(item.txtProgress))}),
                     RewardTile(Picture().Into(item.imgItem), Caption().Into(item.txtReward), 148),
                     Group({SelectedMark(), Badge()}).Stretch().Into(item.goNotify),
                 })
      .OnClick(item, &SlotAchievementItem::OnClaimRewardMissionClicked)
      .Into(item.btnClaim);
}

}  // namespace

NodeSpec SongMissionsView(UISongAchievement& ui) {
  // Counted when the view is built, so the table has to be loaded by then. With 3 missions there
  // are 3 rows, and `OnSetUp` fills places 0 to 2.
  const int missions = Count(ConfigAchievement::Instance()->lsAchievemetnDatas);
  return Popup("Song Missions",
               Column({
                   Stack({Glow(700, palette::kPurple), Thumbnail(Picture().Into(ui.imgSong), 340)}),
                   Column({Heading().Into(ui.txtSongName), Subtitle().Into(ui.txtArtist)}),
                   List(Times(missions, [&](int) { return Embed(MissionRow).Into(ui.lsSlotAchievementItems); })),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
