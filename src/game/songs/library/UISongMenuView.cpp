/*
 * Builds the song library tab: page tabs with a search button, two rows of tools that take turns,
 * and the three pages. `Into` hands the parts to `UISongMenu`, whose methods then show, hide and
 * fill them. The drop-downs are wired here, with each choice tied to its toggle, its panel and a
 * group shared with its neighbours. The order in which choices are built matters, because
 * `UISongMenu` numbers them by it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/songs/browse/ArtistLists.h"
#include "game/songs/browse/ShelfItems.h"
#include "game/songs/browse/SlidingPage.h"
#include "game/songs/cells/InfinitySongItem.h"
#include "game/songs/library/DropDownEntries.h"
#include "game/songs/library/UISongMenu.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using metrics::kGap;
using metrics::kSmallGap;
using metrics::kTouch;

// The pages come after the tools in the column and would otherwise be drawn over an open panel.
constexpr int kDropDownOrder = 10;
/// Further than any screen reaches.
constexpr float kBeyondScreen = 3000;

// The highlight is stored under the same `page` that a click passes on, so `OnShowSongMenu` lights
// the tab that was tapped.
NodeSpec PageTab(UISongMenu& ui, const char* name, UISongMenu::Page page) {
  return TabButton(name, TabHighlight().Into(ui.lsGoSelecteds[page]))
      .OnClick(ui, &UISongMenu::OnShowSongMenu, page)
      .Named(std::string(name) + "Tab");
}

template <class Entry>
NodeSpec EntryView(Entry& entry, const char* text) {
  return Row({LeftAligned(Caption(text)).Into(entry.txtContent).Grow(), Icon("icon_check", 52).Named("Selected")})
      .Padding(kGap, 0)
      .Height(kTouch)
      .FillWidth()
      .template With<Toggle>([&entry](Toggle& toggle) {
        // `Choices` adds the rows directly to the panel, so the parent is the panel itself. With a
        // wrapper in between, the wrapper would get the group and be the node that a choice
        // closes.
        Node* panel = toggle.GetNode()->Parent();
        entry.toggle = &toggle;
        entry.goPanel = panel;
        // Found by the name given to the icon above, so the two names must change together.
        toggle.onLook = toggle.GetNode()->Find("Selected");
        // The first row adds the group to the panel and the later rows find it there, so the
        // choices of one panel exclude each other.
        toggle.SetGroup(panel->GetOrAdd<ToggleGroup>());
        toggle.onValueChanged.Bind({&entry, &DropDownEntry::OnValueToggleChanged});
      })
      .Named(text);
}

template <class Entry>
NodeSpec Choices(std::vector<Ref<Entry>>& entries, std::initializer_list<const char*> texts, Action close) {
  // The first child reaches 3000 past the panel on each side and lies beneath the rows, so a tap
  // outside the choices lands on it. `close` is the same flip as the tool button's; it closes
  // because this layer can be tapped only while the panel is open.
  NodeSpec panel = Column(
      {Group().Stretch(-kBeyondScreen).OnClick(close), Skin("panel_raised"), Skin("outline").Tint(palette::kPink)});
  // Each row is appended to `entries` in the order of `texts`, which gives it its index in
  // `UISongMenu::OnInit`.
  for (const char* text : texts) panel.Child(Embed(EntryView<Entry>, text).Into(entries));
  // The panel's top edge is pinned to the bottom edge of its button, so it opens downwards.
  return panel.Padding(16).At(anchor::kBottom, {0, -8}).Pivot(anchor::kTop).FillWidth().SortingOrder(kDropDownOrder);
}

NodeSpec ToolButton(std::string_view icon, NodeSpec label, std::string_view endIcon) {
  return Row({Icon(icon, 52), LeftAligned(std::move(label)).Grow(), Icon(endIcon, 40)})
      .Background("panel")
      .Padding(kGap, 0)
      .Gap(kSmallGap)
      .Height(kTouch);
}

NodeSpec DropDown(std::string_view icon, NodeSpec label, NodeSpec choices, Action flip) {
  return Stack({ToolButton(icon, std::move(label), "icon_chevron_down").OnClick(flip), choices.Hidden()}).Grow();
}

NodeSpec SortTools(UISongMenu& ui) {
  const Action flipFilter{&ui, &UISongMenu::OnFilterClicked};
  const Action flipSort{&ui, &UISongMenu::OnSortClicked};
  // The filter label needs its text from the start, since `UISongMenu::SortSongItem` reads it back
  // as the current caption. The sort label can start empty, as `OnSetUp` writes it.
  return Row({
      DropDown("icon_filter", Caption("All songs").Into(ui.txtFilter),
               Choices(ui.lsFilterSongItems, {"All songs", "Recommended", "Recent"}, flipFilter).Into(ui.goFilter),
               flipFilter)
          .Named("Filter"),
      DropDown("icon_sort", Caption().Into(ui.txtSort),
               Choices(ui.lsSortSongItems, {"High to Low", "Low to High"}, flipSort).Into(ui.goSort), flipSort)
          .Named("Sort"),
  });
}

NodeSpec ShowAllButton(UISongMenu& ui, std::string_view icon, const char* text, TabSongMenuIndex kind) {
  // One tap carries two actions: the first opens the detail screen for `kind`, the second closes
  // this menu.
  return ToolButton(icon, Caption(text, text_size::kHint), "icon_chevron_right")
      .Grow()
      .OnClick(ui, &UISongMenu::OnShowAllClicked, kind)
      .OnClick(ui, &BaseUI::OnCloseClick);
}

NodeSpec BrowseTools(UISongMenu& ui) {
  return Row({ShowAllButton(ui, "icon_vocal", "All artists", TabSongMenuIndex::Artist),
              ShowAllButton(ui, "icon_disc", "Albums", TabSongMenuIndex::Album),
              ShowAllButton(ui, "icon_headphones", "All genres", TabSongMenuIndex::Genre)});
}

}  // namespace

NodeSpec SongMenuView(UISongMenu& ui) {
  const NodeSpec tabs =
      Tabs({PageTab(ui, "Songs", UISongMenu::kSongs).Child(Badge().Into(ui.goNotify)),
            PageTab(ui, "Artists", UISongMenu::kArtists), PageTab(ui, "Genres", UISongMenu::kGenres)});
  // What starts visible matches the initial `kSongs`: the sort tools and the song page. The last
  // child is the template that `LoadGenres` clones, and it stays hidden itself.
  return MenuPage({
      Row({NodeSpec(tabs).Grow(), SearchButton().OnClick(ui, &UISongMenu::ShowSearchSongClicked)}).Gap(kGap),
      SortTools(ui).Gap(kGap).Into(ui.goSortSong),
      BrowseTools(ui).Gap(kGap).Into(ui.goNoSort).Hidden(),
      Embed(SongScrollView).Into(ui.infinitySongItem).Into(ui.lsGoMenus[UISongMenu::kSongs]),
      Embed(ArtistGridView).Into(ui.infinityGroupArtistItem).Into(ui.lsGoMenus[UISongMenu::kArtists]).Hidden(),
      ScrollArea(TileGrid(2).Into(ui.transGenre)).Into(ui.lsGoMenus[UISongMenu::kGenres]).Hidden(),
      Embed(GenreItemView).Into(ui.goGenreItemTemplate).Hidden(),
  });
}

}  // namespace qv
