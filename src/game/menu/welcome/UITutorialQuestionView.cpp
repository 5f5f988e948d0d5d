/*
 * Builds the two pages of the questionnaire: a grid of genres to like, and a page that starts the
 * match. GenreView sets up each MusicGenreItem with its colour, audio source, clips and hearts,
 * and the finished items and pages are collected in the lists that UITutorialQuestion walks
 * through.
 */
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/SaveGroups.h"
#include "game/data/tables/ConfigGenre.h"
#include "game/menu/welcome/MusicGenreItem.h"
#include "game/menu/welcome/UITutorialQuestion.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr size_t kGenres = 6;
// Also sets the size of kLikeSounds. Raising it without adding a sound still compiles, but leaves
// a null name at the end of that array.
constexpr int kHearts = 3;
/// They rise with each heart, and fall away with the last.
constexpr std::array<const char*, kHearts + 1> kLikeSounds{"EndNote_1", "EndNote_3", "EndNote_5", "PopupClose"};

NodeSpec GenreView(MusicGenreItem& item, const GenreData* genre) {
  item.defaultColor = palette::kEdge;
  item.audioSource = item.GetNode()->Add<AudioSource>();
  // The order matters: the item picks its clip by the number of hearts lit before the press.
  for (const char* sound : kLikeSounds) item.lsClipGenres.push_back(LoadSound(sound));
  // The heading is more than display: its text is read back as the genre's name for analytics.
  return Panel({Thumbnail(genre->spriteGenre, 252), Heading(genre->name).Into(item.txtGenres),
                Row(Times(kHearts, [&item](int) { return Icon("icon_heart").Into(item.lsImgLikes); }))
                    .Gap(metrics::kSmallGap)})
      .Gap(metrics::kSmallGap)
      .OnClick(item, &MusicGenreItem::OnLikeClicked);
}

NodeSpec GenresPage(UITutorialQuestion& ui) {
  NodeSpecs tiles;
  // Has to be a reference, because the address of the entry is passed on; the address of a loop
  // copy would be dead after each turn.
  for (const GenreData& genre : ConfigGenre::Instance()->lsGenreDatas) {
    // With eight genres in the table, the first six get tiles and the last two are passed over.
    if (tiles.size() < kGenres) tiles.push_back(Embed(GenreView, &genre).Into(ui.lsMusicGenreItems));
  }
  return Page({Spacer(), Shout("What makes you dance?", Hue::Gold, 76),
               Hint("Tap a genre once for every heart it deserves."), TileGrid(2, std::move(tiles)), Spacer(),
               MainButton("Next", ButtonSize::Large).OnClick(ui, &UITutorialQuestion::OnNextClicked)});
}

NodeSpec ReadyPage(UITutorialQuestion& ui) {
  return Page({Spacer(), Shout("Great taste!"), Radiant(Picture(std::string("figure_") + kStarterCardId).Height(800)),
               Body("A rival is already warming up."), Spacer(),
               MainButton("Play", ButtonSize::Large).OnClick(ui, &UITutorialQuestion::OnPlayClicked)},
              Scenery::Stage);
}

}  // namespace

NodeSpec TutorialQuestionView(UITutorialQuestion& ui) {
  // The order of the pages here is their order in lsGoUIs: genres at 0, shown first, and the ready
  // page at 1.
  return Group({GenresPage(ui).Into(ui.lsGoUIs), ReadyPage(ui).Into(ui.lsGoUIs)}).Stretch();
}

}  // namespace qv
