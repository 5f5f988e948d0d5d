/*
 * Draws the tiles for artists, genres and albums on one kind of panel, each with a cover, a name
 * and a song count; genres and albums share a half-width form, while artists take a third.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kPageWidth;

// Leaves room for the two gaps between three tiles: a page of 1000 with gaps of 20 would give
// (1000 - 40) / 3 = 320.
constexpr float kThird = (kPageWidth - 2 * kGap) / 3;
constexpr float kHalf = (kPageWidth - kGap) / 2;
constexpr float kRim = 20;

NodeSpec SongCount(ShelfItem& item) {
  return Amount("icon_music", Caption().Tint(palette::kSoft).Into(item.txtNumber), text_size::kHint);
}

NodeSpec ShelfTile(NodeSpecs content, float width) {
  return Column(std::move(content))
      .Background("panel_raised")
      .Padding({kRim, kRim, kRim, kRim + 8})
      .Gap(metrics::kSmallGap)
      .Width(width);
}

NodeSpec WideTile(ShelfItem& item, NodeSpec picture, float textSize) {
  const NodeSpec name = LeftAligned(Caption({}, textSize)).Into(item.txtName).Grow();
  return ShelfTile({std::move(picture), Row({name, SongCount(item)}).Padding(8, 0).Gap(8).Height(64).FillWidth()},
                   kHalf);
}

}  // namespace

NodeSpec ArtistItemView(ArtistItem& item) {
  return ShelfTile({Portrait(Picture().Into(item.imgCover), kThird - 3 * kRim),
                    Caption({}, text_size::kHint).Into(item.txtName).FillWidth(), SongCount(item)},
                   kThird)
      .OnClick(item, &ArtistItem::OnItemClicked);
}

NodeSpec GenreItemView(GenreItem& item) {
  return WideTile(item, Thumbnail(Picture().Into(item.imgCover), kHalf - 2 * kRim), text_size::kHeading)
      .OnClick(item, &GenreItem::OnGenreClicked);
}

NodeSpec AlbumItemView(AlbumItem& item) {
  constexpr float kRecordShown = 92;
  constexpr float kSleeve = kHalf - 2 * kRim - kRecordShown;
  // The vinyl comes first, so the sleeve covers it. If kHalf were 490, the inside would be 450
  // wide and the sleeve 358: moved by -46 it spans -225 to 133, and the vinyl of 338, moved by 56,
  // spans -113 to 225, so 92 of it shows.
  const NodeSpec album = Stack({Icon("vinyl", kSleeve - kRim).Nudge({kRecordShown / 2 + kRim / 2, 0}),
                                Thumbnail(Picture().Into(item.imgCover), kSleeve).Nudge({-kRecordShown / 2, 0})});
  return WideTile(item, album, text_size::kHint).OnClick(item, &AlbumItem::OnAlbumclicked);
}

}  // namespace qv
