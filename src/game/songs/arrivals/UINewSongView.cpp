/*
 * Builds the popup of new songs and the row that it repeats, binding their parts to the refs of
 * UINewSong and NewSongItem.
 */
#include "engine/ui/Label.h"
#include "game/songs/arrivals/NewSongItem.h"
#include "game/songs/arrivals/UINewSong.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

NodeSpec NewSongItemView(NewSongItem& item) {
  // The play button and the lock are both built, and OnSetup leaves one of them active. The unlock
  // text sits inside goLock, so it goes away with the lock.
  return ListRow({
      PreviewCover(item, 184).Child(Tag("NEW").At(anchor::kTopLeft, {-16, 10})),
      RowText(Caption().Into(item.txtSongName),
              {Subtitle().Into(item.txtArtist), Figure({}, text_size::kHint).Into(item.txtBPM)}),
      PlaySongButton().OnClick(item, &NewSongItem::PlayGame).Into(item.goBtnPlay),
      Column({Icon("icon_lock", 64), Hint().Into(item.txtUnlock).FillWidth()}).Width(200).Into(item.goLock),
  });
}

}  // namespace

NodeSpec NewSongsView(UINewSong& ui) {
  // The close button calls a virtual method, so UINewSong's override runs and the menu bar
  // returns.
  return Popup("New Songs",
               Column({
                   Radiant(Icon("icon_songs", 190), 440, palette::kCyan),
                   Body("Fresh tracks have just arrived!"),
                   ScrollArea(List().Into(ui.transContent)).Height(990),
                   Embed(NewSongItemView).Into(ui.goTemplateNewSong).Hidden(),
               }),
               CloseButton().OnClick(ui, &BaseUI::OnCloseClick));
}

}  // namespace qv
