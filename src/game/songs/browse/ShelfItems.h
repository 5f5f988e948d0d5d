#pragma once

#include <string>
#include <vector>

#include "engine/ui/RecyclingList.h"
#include "game/framework/screens/MenuParams.h"

namespace qv {

class Image;
class Label;
class NodeSpec;
struct AlbumData;

/// A tile that stands for several songs, and opens their list.
class ShelfItem : public CellView {
 public:
  Ref<Image> imgCover;
  Ref<Label> txtName, txtNumber;

 protected:
  void Show(const std::string& name, const std::string& sprite, const std::vector<int>& ids);
  void OpenSongList(TabSongMenuIndex tabIndex) const;

 private:
  std::vector<int> lsSongIds;
};

class ArtistItem : public ShelfItem {
 public:
  void OnSetupArtistItem(const std::vector<int>& ids, const std::string& artist);
  void OnItemClicked();
};

class GenreItem : public ShelfItem {
 public:
  void OnSetupGenre(const std::string& name, const std::vector<int>& ids);
  void OnGenreClicked();
};

class AlbumItem : public ShelfItem {
 public:
  void OnSetupAlbumItem(const AlbumData& albumData);
  void OnAlbumclicked() { OpenSongList(TabSongMenuIndex::Album); }
};

// Three artists fill a page's width, and so do two of the others.
NodeSpec ArtistItemView(ArtistItem& item);
NodeSpec GenreItemView(GenreItem& item);
NodeSpec AlbumItemView(AlbumItem& item);

}  // namespace qv
