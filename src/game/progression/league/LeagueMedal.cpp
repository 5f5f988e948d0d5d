/*
 * Shows a rung as a skeletal medal and as a coloured title. The tier picks the medal's skin and
 * the title's label, while the rank picks the animation and the number.
 */
#include "game/progression/league/LeagueMedal.h"

#include <fmt/format.h>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/skeletal/SkeletonGraphic.h"
#include "engine/ui/Label.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/progression/league/Ladder.h"
#include "game/progression/league/Metals.h"
#include "game/theme/Kit.h"

namespace qv {

bool PlayMedal(SkeletonGraphic& medal, const LeagueData& rung, std::string_view prefix, bool loop) {
  const std::string_view skin = EnumName(TierOf(rung));
  if (!medal.SetSkin(skin)) {
    Log::Warning("The medal has no skin \"{}\"", skin);
    return false;
  }
  // Ranks count from 0 and animations from 1: "Fly_" with `RankIndex` 1 plays "Fly_2".
  return medal.SetAnimation(0, fmt::format("{}{}", prefix, rung.RankIndex + 1), loop);
}

void TierTitle::Show(const LeagueData& rung) {
  // Clears the label of the tier shown before, which would otherwise stay under the new one.
  HideAll();
  const auto tier = static_cast<size_t>(TierOf(rung));
  lsTextLeagues.at(tier)->SetText(LabelOf(rung));
  lsGoTextLeagues.at(tier)->SetActive(true);
}

void TierTitle::HideAll() {
  for (Node* label : lsGoTextLeagues) label->SetActive(false);
}

NodeSpec TierTitleView(TierTitle& title, float size) {
  NodeSpec labels = Stack().MinSize(0, size * 1.3f);
  // The colours must follow the order of the tiers, because `Show` uses the tier's number as the
  // index into both lists.
  for (const Color metal : {palette::kBronze, palette::kSilver, palette::kGold, palette::kCyan}) {
    labels.Child(
        PopsIn(Outlined(Caption({}, size)).Tint(metal)).Into(title.lsGoTextLeagues).Into(title.lsTextLeagues).Hidden());
  }
  return labels;
}

}  // namespace qv
