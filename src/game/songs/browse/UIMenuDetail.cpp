/*
 * Fills one page with artists, albums or genres, chosen by the tab index in its parameter, and
 * slides it in. A setup empties the three grids and clones one cell for each entry into the chosen
 * grid, so the other two stay empty. Closing shows UISongMenu again and hides this page.
 */
#include "game/songs/browse/UIMenuDetail.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/data/tables/ConfigAlbum.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/songs/cells/CloneCell.h"
#include "game/songs/rules/SongLists.h"

namespace qv {

void UIMenuDetail::OnSetUp(const UIParamRef& param) {
  // The page may have shown another tab before, and the Show methods only add cells. Without this,
  // old cells would stay beside the new ones.
  for (Node* grid : {transArtist.Get(), transAlbum.Get(), transGenre.Get()}) grid->DestroyChildren();
  switch (param.OrDefault<UIMenuDetailParam>()->tabIndex) {
    case TabSongMenuIndex::Artist:
      ShowArtists();
      break;
    case TabSongMenuIndex::Album:
      ShowAlbums();
      break;
    case TabSongMenuIndex::Genre:
      ShowGenres();
      break;
  }
  scrollRect->SetOffset(0);
  PlayShow();
}

void UIMenuDetail::ShowArtists() {
  txtTitle->SetText("Artist");
  for (const SongShelf& artist : SongsByArtist()) {
    CloneCell(goArtistItemTemplate, transArtist).OnSetupArtistItem(artist.ids, artist.name);
  }
}

void UIMenuDetail::ShowAlbums() {
  txtTitle->SetText("Album");
  for (const AlbumData& album : ConfigAlbum::Instance()->lsAlbumDatas) {
    CloneCell(goAlbumItemTemplate, transAlbum).OnSetupAlbumItem(album);
  }
}

void UIMenuDetail::ShowGenres() {
  txtTitle->SetText("Genre");
  for (const SongShelf& genre : SongsByGenre()) {
    CloneCell(goGenreItemTemplate, transGenre).OnSetupGenre(genre.name, genre.ids);
  }
}

void UIMenuDetail::OnCloseClick() {
  Manager()->ShowUI(UIIndex::UISongMenu);
  Hide();
}

}  // namespace qv
