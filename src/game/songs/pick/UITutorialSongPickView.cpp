/*
 * Builds the nodes of the song pick screen and binds them to the fields through which
 * UITutorialSongPick moves, shows and hides them. The row built by PickItemView is the template
 * from which the list makes its cells.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/songs/pick/TutorialSongItem.h"
#include "game/songs/pick/UITutorialSongPick.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kPageMargin;

constexpr float kCoverSide = 208;
/// Under the title and above the random button.
constexpr Insets kListInsets{0, 210, 0, 230};

// A row is 208 + 48 = 256 high, and GetCellViewSize measures this template for each song. The play
// button fills two fields with one node: the button itself and the place the arrow points at.
NodeSpec PickItemView(TutorialSongItem& item) {
  return ListRow({
                     PreviewCover(item, kCoverSide)
                         .Child(Icon("icon_lock", 76).At(anchor::kTopLeft, {-12, 12}).Into(item.goLock)),
                     Column({
                                SongNameLine(LeftAligned(Caption({}, 42).Into(item.txtSongName))),
                                LeftAligned(Subtitle()).Into(item.txtArtist).FillWidth(),
                            })
                         .Gap(metrics::kSmallGap)
                         .Grow(),
                     PlaySongButton()
                         .OnClick(item, &TutorialSongItem::OnPlayClicked)
                         .Into(item.btnPlay)
                         .Into(item.goBtnPlay),
                     TrySongButton().OnClick(item, &TutorialSongItem::OnAdPlayClicked).Into(item.goBtnAds).Hidden(),
                 })
      .Height(kCoverSide + 48);
}

NodeSpec PickTitle(UITutorialSongPick& ui) {
  // Stretched over the ribbon's own area, with the icon above its top and the words below its
  // bottom. It thus moves along with the title, yet can be hidden without it.
  const NodeSpec welcome =
      Group({Radiant(Icon("icon_headphones", 260), 620).At(anchor::kTop, {0, 290}),
             Outlined(Body("Tap a cover to listen, then play your favourite!")).At(anchor::kBottom, {0, -90})});
  return Stack({NodeSpec(welcome).Stretch().Into(ui.goWelcome), Ribbon("Pick a Song")});
}

}  // namespace

NodeSpec SongPickView(UITutorialSongPick& ui) {
  const NodeSpec list = RecyclingArea({Embed(PickItemView).Into(ui.songItemTemplate)})
                            .Into(ui.scrollerSongItem)
                            .On(&ScrollView::onValueChanged, ui, &UITutorialSongPick::OnUserScroll);
  // Title and list stand here as the full list needs them; SetUpFirstPick moves both. The arrow's
  // node is put right on the play button, so its picture is raised by 126 to hover above, and it
  // comes last to be drawn over the rows.
  const NodeSpec content = Group({
      Stack({list}).Padding(kPageMargin, 0).Stretch(kListInsets).Into(ui.rectList),
      PickTitle(ui).At(anchor::kTop, {0, -44}).Into(ui.rectTitle),
      BackButton().At(anchor::kTopLeft, {kPageMargin, -56}).OnClick(ui, &BaseUI::OnCloseClick).Into(ui.goBtnBack),
      IconTextButton(Hue::Gold, "icon_dice", "Random Song")
          .At(anchor::kBottom, {0, 56})
          .OnClick(ui, &UITutorialSongPick::OnRandomSongClicked)
          .Into(ui.goBtnRandom),
      Group({Floating(Icon("icon_arrow_down", 130), 16).At(anchor::kCenter, {0, 126})})
          .Size(metrics::kTouch)
          .Into(ui.rectArrow)
          .Named("Arrow")
          .Hidden(),
  });
  // The backdrop stays outside rectContentGame, so it keeps still while the content slides in.
  return Group({Backdrop(Scenery::Stage), NodeSpec(content).Stretch().Into(ui.rectContentGame)}).Stretch();
}

}  // namespace qv
