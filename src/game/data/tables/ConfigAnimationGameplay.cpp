/*
 * Picks the animation template for a song. The first template that lists the song id wins, and a
 * song that none lists gets a random one.
 */
#include "game/data/tables/ConfigAnimationGameplay.h"

#include "engine/core/Lists.h"
#include "game/data/tables/LoadTable.h"
#include "game/data/tables/Lookup.h"

namespace qv {

const ConfigAnimationGameplay* ConfigAnimationGameplay::Instance() {
  return LoadTable<ConfigAnimationGameplay>("ConfigAnimationGameplay");
}

const TemplateAnimationBeat& ConfigAnimationGameplay::GetTemplateBySongName(std::string_view /*name*/) const {
  return FrontOf(lsTemplateAnimationBeats);
}

const TemplateAnimationBeat& ConfigAnimationGameplay::GetTemplateBySongItem(int songID) const {
  const auto* listed =
      FindFirst(lsTemplateAnimationBeats, [songID](const auto& beat) { return Contains(beat.lsSongItems, songID); });
  // The draw is made anew on each call, so a caller that needs one template throughout a song has
  // to keep the result.
  return listed ? *listed : GetRandomTemplate();
}

const TemplateAnimationBeat& ConfigAnimationGameplay::GetRandomTemplate() const {
  return DrawOne(lsTemplateAnimationBeats);
}

}  // namespace qv
