/*
 * Builds the view of the library's song cell, stores its nodes in the item's references and binds
 * its buttons to the item's methods. SongItemView puts the cover beside a column with the name,
 * the facts and two rows of controls. Both rows exist in each cell, and the item's ShowLock
 * decides which one is seen. The two mode toggles find each other through a handler on their
 * shared parent.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/framework/widgets/ToggleGroupHandler.h"
#include "game/songs/cells/MainMenuSongItem.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kCoverSide = 224;
constexpr float kModesWidth = 330;

NodeSpec ModeToggle(const char* name, Hue hue, Action choose) {
  return Row({Skin(HueSprite("tag", hue), {6, 18}).Named("On").Hidden(), Outlined(Caption(name, text_size::kHint))})
      .Height(metrics::kTouch)
      .Grow()
      .Named(name)
      .With<Toggle>([choose](Toggle& toggle) {
        // The lookup goes by node name, so it must match the name given to the hidden skin above.
        toggle.onLook = toggle.GetNode()->Find("On");
        // The first toggle to get here creates the handler on the parent and the next one finds
        // it, which makes them one group.
        auto& modes = toggle.GetNode()->Parent()->GetOrAdd<ToggleGroupHandler>()->toggleItems;
        // This must be read before the toggle adds itself: the first finds no entries and starts
        // on, the second finds one and starts off. Setting it without notice avoids calling a mode
        // method while the view is being built.
        toggle.SetIsOnWithoutNotify(modes.empty());
        modes.emplace_back().toggle = &toggle;
        modes.back().onToggleOn.Bind(choose);
      });
}

// The missions button fills two references: goAchievement to show or hide its node, btnAchievement
// to enable or disable the button.
NodeSpec PlayControls(MainMenuSongItem& item) {
  return Row({
      Row({Skin("pill_inset", {0, 12}), ModeToggle("Normal", Hue::Purple, {&item, &MainMenuSongItem::RemoveHardSong}),
           ModeToggle("Hard", Hue::Red, {&item, &MainMenuSongItem::AddHardSong})})
          .Width(kModesWidth)
          .Named("Mode"),
      Spacer(),
      IconButton("icon_quest", Hue::Purple, metrics::kTouch)
          .Child(Badge().Into(item.goNotify))
          .OnClick(item, &MainMenuSongItem::OnAchievementClicked)
          .Into(item.goAchievement)
          .Into(item.btnAchievement)
          .Named("Missions"),
      PlaySongButton().OnClick(item, &MainMenuSongItem::OnPlaySongClicked).Into(item.btnPlayGame),
  });
}

// "Locked" stands until ShowLock writes an unlock text for the song's arena.
NodeSpec LockControls(MainMenuSongItem& item) {
  return Row({
      Icon("icon_lock", 60),
      LeftAligned(Caption("Locked")).Tint(palette::kSoft).Into(item.txtUnlock).Grow(),
      TrySongButton().OnClick(item, &MainMenuSongItem::OnPlayAdsClicked),
  });
}

// The unit is a label of its own, which is why OnSetupSongItem writes only the number into txtBPM.
NodeSpec Facts(MainMenuSongItem& item) {
  return Row({
                 Icon("icon_crown", 44),
                 Figure({}, text_size::kHint).Into(item.txtHighScore),
                 Spacer(metrics::kGap),
                 Icon("icon_music", 40),
                 Subtitle().Into(item.txtBPM),
                 Subtitle("BPM"),
             })
      .Gap(metrics::kSmallGap);
}

}  // namespace

NodeSpec SongItemView(MainMenuSongItem& item) {
  // One node serves both references: ShowBestResult switches it through goMedal and gives it a
  // sprite through imgRank only when there is a medal.
  const NodeSpec medal = Icon({}, 104).At(anchor::kTopLeft, {-22, 16}).Into(item.imgRank).Into(item.goMedal);
  return ListRow({
                     PreviewCover(item, kCoverSide).Child(medal),
                     Column({
                                SongNameLine(LeftAligned(Caption().Into(item.txtSongName))),
                                Facts(item),
                                PlayControls(item).Gap(16).FillWidth().Into(item.goUnlock).Named("Controls"),
                                LockControls(item).Gap(16).FillWidth().Into(item.goLock).Named("Lock").Hidden(),
                            })
                         .Named("Details")
                         .Align(Alignment::Start)
                         .Gap(8)
                         .Grow(),
                 })
      .Height(kCoverSide + 48)
      // Only the tutorial presses the whole cell.
      .With<Button>([](Button& button) { button.SetEnabled(false); });
}

}  // namespace qv
