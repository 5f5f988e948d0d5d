/*
 * Lays out two library pages on the shared sliding page: a list of songs, and grids of artists,
 * albums and genres.
 */
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/songs/browse/UIMenuDetail.h"
#include "game/songs/browse/UISongList.h"
#include "game/songs/cells/MainMenuSongItem.h"
#include "game/theme/Kit.h"

namespace qv {

NodeSpec SongListView(UISongList& ui) {
  return SlidingPageView(ui, Caption().Into(ui.txtTitle),
                         {
                             ScrollArea(List().Into(ui.transContent)).Into(ui.scrollRect),
                             Embed(SongItemView).Into(ui.goMainMenuSongItemTemplate).Named("Song").Hidden(),
                         });
}

NodeSpec MenuDetailView(UIMenuDetail& ui) {
  // The three grids scroll together as one column. Their counts of 3, 2 and 2 go with the tile
  // widths, a third of the page for artists and a half for the others.
  const NodeSpec grids =
      Column({TileGrid(3).Into(ui.transArtist), TileGrid(2).Into(ui.transAlbum), TileGrid(2).Into(ui.transGenre)});
  // The templates stay hidden and outside the scrolled grids, so emptying a grid does not touch
  // them.
  return SlidingPageView(ui, Caption().Into(ui.txtTitle),
                         {
                             ScrollArea(grids).Into(ui.scrollRect),
                             Embed(ArtistItemView).Into(ui.goArtistItemTemplate).Hidden(),
                             Embed(AlbumItemView).Into(ui.goAlbumItemTemplate).Hidden(),
                             Embed(GenreItemView).Into(ui.goGenreItemTemplate).Hidden(),
                         });
}

}  // namespace qv
