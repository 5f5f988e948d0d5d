/*
 * Builds the search page: a bar with the text field, and two panels that fill the same room, the
 * history and the results. UISongSearch shows one of the two at a time through the fields bound
 * here.
 */
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/songs/browse/ArtistLists.h"
#include "game/songs/cells/InfinitySongItem.h"
#include "game/songs/cells/MainMenuSongItem.h"
#include "game/songs/search/UISongSearch.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr int kLongestQuery = 40;

NodeSpec SearchBar(UISongSearch& ui) {
  // Typing and the clear button meet in one path: the button empties the field, and the field's
  // change event calls InputFieldChanged.
  return Row({
                 BackButton().OnClick(ui, &BaseUI::OnCloseClick),
                 InputField("Song or artist", "icon_search")
                     .Grow()
                     .Named("Query")
                     .Into(ui.inputField)
                     .With<TextField>([](TextField& field) { field.characterLimit = kLongestQuery; })
                     .On(&TextField::onValueChanged, ui, &UISongSearch::InputFieldChanged),
                 IconButton("icon_close")
                     .Named("ClearText")
                     .OnClick(ui, &UISongSearch::ClearInputField)
                     .Into(ui.goBtnClear),
             })
      .Gap(metrics::kGap)
      .Height(112);
}

NodeSpec History(UISongSearch& ui) {
  const NodeSpec clear = IconTextButton(Hue::Dark, "icon_trash", "Clear", ButtonSize::Small)
                             .OnClick(ui, &UISongSearch::OnClearHistoryClicked)
                             .Into(ui.goBtnClearHistory);
  // The song template stays hidden outside the scrolled list, since OnInit puts only clones of it
  // in there. The hint for an empty history is a separate node in the panel's centre, switched by
  // ShowHistoryCells.
  return Column({
      Row({LeftAligned(Heading()).Into(ui.txtHistory).Grow(), clear}).Height(104),
      ScrollArea(List().Into(ui.transContentHistory)),
      Embed(SongItemView).Into(ui.goSongTemplate).Named("Song").Hidden(),
      Column({Stack({Glow(620, palette::kPurple), Floating(Icon("icon_search", 260))}),
              Hint("Find a song by its name or its artist.")})
          .Gap(metrics::kLargeGap)
          .At(anchor::kCenter, {0, 120})
          .Into(ui.goNoHistory),
  });
}

NodeSpec Results(UISongSearch& ui) {
  // The artists' part is a small gap shorter than kArtistRowHeight, by which ShowSearchResult
  // lowers the songs, so that gap stays free between them. The song scroll is bound twice, once
  // for its content and once as the node to be moved or hidden.
  return Group({
      Column({SectionHeader("Artists"), Embed(ArtistStripView).Into(ui.infinityArtistItem)})
          .At(anchor::kTop)
          .FillWidth()
          .Height(UISongSearch::kArtistRowHeight - metrics::kSmallGap)
          .Into(ui.goArtist),
      Embed(SongScrollView).Stretch().Into(ui.infinitySongItem).Into(ui.rectSongs),
  });
}

}  // namespace

NodeSpec SongSearchView(UISongSearch& ui) {
  return MenuPage({SearchBar(ui), History(ui).Fill().Into(ui.goSearchHistory), Results(ui).Fill().Into(ui.goDetail)});
}

}  // namespace qv
