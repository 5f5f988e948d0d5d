/*
 * Fills the library's tiles and opens the song list behind them. Each setup method ends in Show,
 * which keeps the song ids and sets the labels and cover, so it has to run before a click.
 * OpenSongList then passes those ids on, with the name label's text as the title.
 */
#include "game/songs/browse/ShelfItems.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigAlbum.h"
#include "game/data/tables/ConfigArtist.h"
#include "game/data/tables/ConfigGenre.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/framework/screens/ScreenManager.h"
#include "game/services/analytics/Analytics.h"

namespace qv {
namespace {

// These values, 1 and 2, go out with the event, so renumbering them would change what the reports
// mean.
enum ArtistSource { kFromLibrary = 1, kFromSearch };

}  // namespace

void ShelfItem::Show(const std::string& name, const std::string& sprite, const std::vector<int>& ids) {
  lsSongIds = ids;
  txtName->SetText(name);
  txtNumber->SetText(std::to_string(ids.size()));
  imgCover->SetSprite(sprite);
}

void ShelfItem::OpenSongList(TabSongMenuIndex tabIndex) const {
  Screens()->ShowUI(UIIndex::UISongList,
                    UISongListParam{.lsIdSongs = lsSongIds, .tabIndex = tabIndex, .strTitle = txtName->GetText()});
}

void ArtistItem::OnSetupArtistItem(const std::vector<int>& ids, const std::string& artist) {
  const ArtistData* listed = ConfigArtist::Instance()->GetArtistDataByName(artist);
  // The first song's cover is looked up only for an artist missing from the table; ids.at(0) then
  // throws if the list is empty.
  Show(artist, listed ? listed->spriteArtist : ConfigSongData::Instance()->GetSongDataByID(ids.at(0)).spriteSong, ids);
}

void ArtistItem::OnItemClicked() {
  ScreenManager& screens = *Screens();
  screens.HideUI(screens.FindUIVisible(UIIndex::UISongList));
  // Looked up before the event, which reports whether the click came from the search, and hidden
  // only after it.
  BaseUI* search = screens.FindUIVisible(UIIndex::UISongSearch);
  LogPlayerEvent(AnalyticNameEvent::song_artist_details,
                 {{AnalyticNameParameter::source, int{search ? kFromSearch : kFromLibrary}},
                  {AnalyticNameParameter::artist_name, txtName->GetText()}});
  screens.HideUI(search);
  OpenSongList(TabSongMenuIndex::Artist);
}

void GenreItem::OnSetupGenre(const std::string& name, const std::vector<int>& ids) {
  // OnGenreClicked reads the genre back from the node's name, so nothing else may rename this
  // node.
  GetNode()->name = name;
  Show(name, ConfigGenre::Instance()->GetGenreDataByName(name).spriteGenre, ids);
}

void GenreItem::OnGenreClicked() {
  LogPlayerEvent(AnalyticNameEvent::song_genre_details, {{AnalyticNameParameter::genre_name, GetNode()->name}});
  OpenSongList(TabSongMenuIndex::Genre);
}

void AlbumItem::OnSetupAlbumItem(const AlbumData& albumData) {
  Show(albumData.nameAlbum, albumData.spriteAlbum, albumData.lsSongItems);
}

}  // namespace qv
