#include "game/app/SaveNotice.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "game/app/LoadingScene.h"
#include "game/app/PermissionPrompt.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/SceneName.h"
#include "game/framework/screens/Stacking.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// Long enough to read it twice; it lies over what a screen shows at its top, or at its bottom under a popup.
constexpr double kReadingSeconds = 8;
constexpr float kWarningSide = metrics::kTouch;
/// Around the warning, kept clear of controls and texts as it pulses.
constexpr float kWarningClearance = metrics::kSmallGap;
/// Between the places tried for the warning.
constexpr float kPlaceStep = metrics::kGap;
/// Of the screen's width, or its square of its area: a picture so large is a bar, a backdrop, a dim or a stage, on
/// which the warning may lie.
constexpr float kGroundShare = 0.9f;
/// How often the warning looks again for a place, as screens come and go under it.
constexpr double kPlaceSeconds = 0.5;
constexpr float kButtonWidth = 440;

/// What each group of the save holds, in the player's words; the rest are the game's own notes.
constexpr std::pair<std::string_view, std::string_view> kGroupWords[] = {
    {"Setting", "your settings"},
    {"Currency", "your coins, gems and tickets"},
    {"DateTime save", "your daily rewards"},
    {"Tutorial", "your tutorial"},
    {"Song Data", "your songs and scores"},
    {"Card", "your cards"},
    {"Arena", "your arena"},
    {"Info", "your profile, trophies and decks"},
    {"Gameplay", "your match counts"},
    {"Offer", "your offers"},
    {"Pack Gacha", "your packs"},
    {"Achievement", "your achievements"},
    {"Quest", "your quests and season"},
    {"League", "your league"},
};
constexpr std::string_view kOtherWords = "the game's own notes";
constexpr std::string_view kKeptWords = "Any damaged file is kept in the game's folder, ending in \".bad\".";

std::string_view WordsFor(std::string_view group) {
  const auto found = std::ranges::find(kGroupWords, group, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kGroupWords) ? kOtherWords : found->second;
}

Rect SquareAround(Vec2 middle, float side) { return {middle - side / 2, middle + side / 2}; }

/// The texts and controls of the screens under the layer.
std::vector<const VisibleElement*> ElementsUnder(const std::vector<VisibleElement>& elements, const Node& layer) {
  std::vector<const VisibleElement*> under;
  for (const VisibleElement& element : elements) {
    if (!element.node->IsInside(&layer)) under.push_back(&element);
  }
  return under;
}

/// Whether the node is part of a popup: a screen whose top holds a dim.
bool IsInPopup(const Node& node) {
  for (const Node* part = &node; part; part = part->Parent()) {
    const auto isDim = [](const Node* child) { return child->IsActive() && child->Get<Covering>(); };
    if (std::ranges::any_of(part->Children(), isDim)) return true;
  }
  return false;
}

/// Where the sheet lies along the top or the bottom edge of the screen, at its margin.
Rect SheetAt(Vec2 edge, const Rect& screen, Vec2 size) {
  const float y = edge.y > 0 ? screen.max.y - metrics::kGap - size.y / 2 : screen.min.y + metrics::kGap + size.y / 2;
  return {Vec2{screen.Center().x, y} - size / 2.f, Vec2{screen.Center().x, y} + size / 2.f};
}

/// The middle of the first place from the top, and then from the left, where the warning lies inside the screen and
/// clear of what is `taken`; the `kept` one while that is still free, so that it stays put. None where nothing is.
std::optional<Vec2> FreePlace(const std::vector<Rect>& taken, const Rect& screen, std::optional<Vec2> kept) {
  const float side = kWarningSide + 2 * kWarningClearance;
  const auto isFree = [&](Vec2 middle) {
    const Rect place = SquareAround(middle, side);
    return screen.Intersection(place) == place &&
           std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(place); });
  };
  if (kept && isFree(*kept)) return kept;
  for (float y = screen.max.y - side / 2; y >= screen.min.y + side / 2; y -= kPlaceStep) {
    for (float x = screen.min.x + side / 2; x <= screen.max.x - side / 2; x += kPlaceStep) {
      if (isFree({x, y})) return Vec2{x, y};
    }
  }
  return std::nullopt;
}

}  // namespace

void SaveNotice::Start() {
  StartRoutine(Watch());
  StartRoutine(TellUnreadable());
  StartRoutine(KeepWarningClear());
  StartRoutine(KeepSheetClear());
}

Vec2 SaveNotice::SheetEdge() {
  Node& layer = *GetNode();
  const Rect screen = layer.Rect().WorldRect();
  const Vec2 size = goSheet->Rect().WorldRect().Size();
  const Rect top = SheetAt(anchor::kTop, screen, size);
  const Rect bottom = SheetAt(anchor::kBottom, screen, size);
  bool isOverPopup = false;
  bool isBottomClear = true;
  for (const auto& elements : {ui::VisibleLabels(), ui::VisibleControls()}) {
    for (const VisibleElement* element : ElementsUnder(elements, layer)) {
      isOverPopup |= element->rect.Overlaps(top) && IsInPopup(*element->node);
      isBottomClear &= !element->rect.Overlaps(bottom);
    }
  }
  return isOverPopup && isBottomClear ? anchor::kBottom : anchor::kTop;
}

void SaveNotice::PlaceSheet() {
  const Vec2 edge = SheetEdge();
  RectTransform::Placement placement = goSheet->Rect().GetPlacement();
  if (placement.pivot == edge) return;
  // From the margin of one edge to that of the other; the part of it that is still sliding in stays.
  const auto margin = [](Vec2 side) { return side.y > 0 ? -metrics::kGap : metrics::kGap; };
  placement.anchoredPosition.y += margin(edge) - margin(placement.pivot);
  placement.anchorMin = placement.anchorMax = placement.pivot = edge;
  // It comes in again where it now lies.
  goSheet->SetActive(false);
  goSheet->Rect().SetPlacement(placement);
  goSheet->SetActive(true);
}

Routine SaveNotice::KeepSheetClear() {
  while (true) {
    if (goSheet->IsActive()) PlaceSheet();
    co_await RealSeconds(kPlaceSeconds);
  }
}

void SaveNotice::PlaceWarning() {
  Node& layer = *GetNode();
  const Rect screen = layer.Rect().WorldRect();
  std::vector<Rect> taken;
  for (const auto& elements : {ui::VisibleLabels(), ui::VisibleControls()}) {
    for (const VisibleElement* element : ElementsUnder(elements, layer)) taken.push_back(element->rect);
  }
  // Nor over a panel or an icon; a bar, a backdrop, a dim or a stage's picture lies under it.
  for (const DrawnGraphic& graphic : ui::DrawnGraphics()) {
    const Rect painted = graphic.node->Rect().WorldRect().Intersection(graphic.clip);
    const Vec2 share = painted.Size() / screen.Size();
    const bool isGround = share.x >= kGroundShare || share.x * share.y >= kGroundShare * kGroundShare;
    if (!graphic.node->IsInside(&layer) && !painted.IsEmpty() && !isGround) taken.push_back(painted);
  }
  warningPlace_ = FreePlace(taken, screen, warningPlace_);
  // Where nothing is free, as under a lesson that darkens the whole screen, the top left corner is the least in the
  // way.
  const Vec2 corner = Vec2{screen.min.x, screen.max.y} + Vec2{1, -1} * (kWarningSide / 2 + metrics::kGap);
  const Vec2 middle = warningPlace_.value_or(corner);
  goWarning->Rect().SetPlacement({.anchoredPosition = middle - screen.Center(), .sizeDelta = Vec2(kWarningSide)});
}

Routine SaveNotice::KeepWarningClear() {
  while (true) {
    if (goWarning->IsActive()) PlaceWarning();
    co_await RealSeconds(kPlaceSeconds);
  }
}

void SaveNotice::OnUnreadableRead() {
  goUnreadable->SetActive(false);
  GameSaveManager::ForgetUnreadable();
}

const char* SaveNotice::TextOf(WriteFault fault) {
  switch (fault) {
    case WriteFault::None:
      break;
    case WriteFault::ReadOnly:
      return "Your progress can't be saved: the game's folder is read-only. Make it writable.";
    case WriteFault::DiskFull:
      return "Your progress can't be saved: the disk is full. Free some space on it.";
    case WriteFault::InTheWay:
      return "Your progress can't be saved: a file is in the way in the game's folder. Move it.";
    case WriteFault::Other:
      return "Your progress can't be saved: the disk refused it. Keep playing; it tries again.";
  }
  return "";
}

std::string SaveNotice::UnreadableText(const std::vector<std::string>& groups) {
  std::vector<std::string_view> words;
  for (const std::string& group : groups) {
    if (std::ranges::find(words, WordsFor(group)) == words.end()) words.push_back(WordsFor(group));
  }
  // One sentence for one and for several, as "what was lost of" agrees with any of them.
  std::string text = "Your save could not be read in full, and what was lost of ";
  if (words.size() == 1) {
    text.append(words[0]).append(" starts again as new.");
  } else {
    text.append("these starts again as new:");
    for (std::string_view line : words) text.append("<br>• ").append(line);
  }
  return text.append("<br>").append(kKeptWords);
}

// At a calm moment of the hub, where it covers no play and no popup; a song of the first launch goes on undisturbed.
Routine SaveNotice::TellUnreadable() {
  const auto isDue = [] {
    return GameSaveManager::initDone && !GameSaveManager::Unreadable().empty() && PermissionPrompt::IsHubCalm();
  };
  co_await PermissionPrompt::UntilCalm(isDue);
  txtUnreadable->SetText(UnreadableText(GameSaveManager::Unreadable()));
  goUnreadable->SetActive(true);
}

Routine SaveNotice::Watch() {
  while (true) {
    co_await Until([] { return GameSaveManager::Trouble() != WriteFault::None; });
    const WriteFault shown = GameSaveManager::Trouble();
    const auto hasChanged = [shown] { return GameSaveManager::Trouble() != shown; };
    txtCause->SetText(TextOf(shown));
    while (!hasChanged()) {
      goWarning->SetActive(false);
      goSheet->SetActive(true);
      PlaceSheet();
      // Over the loading screen it is shown, but its time to be read begins in the menu or the match.
      co_await Until([&] { return hasChanged() || !LoadingScene::IsShowing(); });
      const Deadline read(kReadingSeconds, TimeBase::Real);
      co_await Until([&] { return hasChanged() || read.HasPassed(); });
      goSheet->SetActive(false);
      goWarning->SetActive(!hasChanged());
      if (goWarning->IsActive()) PlaceWarning();
      isAsked_ = false;
      co_await Until([&] { return hasChanged() || isAsked_; });
    }
    goWarning->SetActive(false);
  }
}

NodeSpec SaveNoticeView(SaveNotice& ui) {
  const NodeSpec sheet =
      Panel({
                Row({Wiggling(Icon("icon_warning", 72)), LeftAligned(Body().Grow().Into(ui.txtCause))})
                    .Gap(metrics::kGap),
            })
          .BlocksTouches(false);
  const NodeSpec placed = NodeSpec(sheet).Width(metrics::kPageWidth).At(anchor::kTop, {0, -metrics::kGap});
  // It finds its own place, where it covers nothing of the screens under it.
  const NodeSpec warning = IconButton("icon_warning", Hue::Gold, kWarningSide)
                               .Named("SaveWarning")
                               .OnClick(ui, &SaveNotice::OnWarningClick)
                               .At(anchor::kCenter);
  const NodeSpec unreadable =
      Popup("Save damaged",
            Column({
                Body().Into(ui.txtUnreadable),
                MainButton("OK").Width(kButtonWidth).Named("UnreadableRead").OnClick(ui, &SaveNotice::OnUnreadableRead),
            }));
  return Group({SlidesIn(placed, {0, 320}).Hidden().Into(ui.goSheet), Pulsing(warning).Hidden().Into(ui.goWarning),
                NodeSpec(unreadable).Hidden().Into(ui.goUnreadable)})
      .Stretch();
}

}  // namespace qv
