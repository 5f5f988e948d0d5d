/*
 * Fills one line of the table from a LeagueUserData and builds the nodes that it fills.
 * LeagueUserView also sets the sprite and colour lists that OnSetup indexes by place, so it has to
 * run before the first OnSetup.
 */
#include "game/progression/league/LeagueUserItem.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/utilities/League.h"
#include "game/menu/profile/AvatarSprite.h"
#include "game/progression/league/Metals.h"
#include "game/theme/Kit.h"

namespace qv {

void LeagueUserItem::OnSetup(const LeagueUserData& data, bool myOwn) {
  goOwn->SetActive(myOwn);
  txtName->SetText(data.Name);
  txtScore->SetText(FormatShortest(data.Perfect));
  imgAvatar->SetSprite(AvatarSprite(data.Avatar));

  // Places count from 1, and anything lower is shown as 1. With three medals, place 3 takes
  // lsSpriteMedals[2], while place 4 shows its number.
  const int place = std::max(data.League, 1);
  const bool hasMedal = place <= Count(lsSpriteMedals);
  // Both states are set on each call, because a recycled row still holds what its last entry
  // showed.
  imgMedal->SetActive(hasMedal);
  if (hasMedal) imgMedal->SetSprite(lsSpriteMedals[place - 1]);
  txtRank->SetActive(!hasMedal);
  txtRank->SetText(std::to_string(place));
  // The colour list is one longer than the medal list: place 2 takes silver, place 4 and beyond
  // take the last entry.
  imgFrame->color = hasMedal ? lsColorFrames.at(place - 1) : lsColorFrames.back();
}

NodeSpec LeagueUserView(LeagueUserItem& row) {
  row.lsSpriteMedals = {"place_1", "place_2", "place_3"};
  row.lsColorFrames = {palette::kGold, palette::kSilver, palette::kBronze, palette::kEdge};
  const NodeSpec place = Stack({Icon({}, 108).Into(row.imgMedal), Outlined(Heading()).Into(row.txtRank)}).Width(108);
  return Row({
                 Skin("panel_raised"),
                 Skin("banner_pink").Named("Own").Into(row.goOwn),
                 Skin("outline", {0, 0, 0, 6}).Into(row.imgFrame),
                 place,
                 Portrait(Picture().Into(row.imgAvatar), 104, palette::kSoft),
                 Outlined(RowText(Caption().Into(row.txtName))),
                 Amount("icon_target", Caption().Into(row.txtScore)),
             })
      .Padding({metrics::kGap, 0, 36, 6})
      .Gap(metrics::kGap)
      .Height(kLeagueRowHeight)
      .FillWidth();
}

}  // namespace qv
