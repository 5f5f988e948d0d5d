/*
 * Declares a page that keeps a grid and a cell template for each kind of shelf; a setup reads the
 * requested tab, then clones the matching template into the matching grid.
 */
#pragma once

#include "game/songs/browse/SlidingPage.h"

namespace qv {

class AlbumItem;
class ArtistItem;
class GenreItem;
class Label;
class ScrollView;

/// A whole page of the library's artists, albums or genres.
class UIMenuDetail : public SlidingPage {
 public:
  void OnSetUp(const UIParamRef& param) override;
  void OnCloseClick() override;

  Ref<Label> txtTitle;
  Ref<ScrollView> scrollRect;
  Ref<Node> transArtist, transAlbum, transGenre;
  Ref<ArtistItem> goArtistItemTemplate;
  Ref<AlbumItem> goAlbumItemTemplate;
  Ref<GenreItem> goGenreItemTemplate;

 private:
  void ShowArtists();
  void ShowAlbums();
  void ShowGenres();
};

NodeSpec MenuDetailView(UIMenuDetail& ui);

}  // namespace qv
