#include "game/app/SaveNotice.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Strings.h"
#include "engine/ui/Label.h"
#include "game/app/LoadingScene.h"
#include "game/data/save/GameSaveManager.h"
#include "game/framework/SceneName.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

/// Long enough to read it twice; it lies over what a screen shows at its top.
constexpr double kReadingSeconds = 8;
constexpr float kWarningSide = metrics::kTouch;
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
constexpr std::string_view kOtherWords = "some of the game's own notes";

std::string_view WordsFor(std::string_view group) {
  const auto found = std::ranges::find(kGroupWords, group, &std::pair<std::string_view, std::string_view>::first);
  return found == std::end(kGroupWords) ? kOtherWords : found->second;
}

}  // namespace

void SaveNotice::Start() {
  StartRoutine(Watch());
  StartRoutine(TellUnreadable());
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
  std::string text = "Some of these could not be read from your save, and start again as new:";
  for (std::string_view line : words) text.append("<br>• ").append(line);
  return text.append("<br>The damaged files are kept in the game's folder, ending in \".bad\".");
}

// In the menu, where it covers no play; a song of the first launch goes on undisturbed.
Routine SaveNotice::TellUnreadable() {
  co_await Until([] {
    return GameSaveManager::initDone && !GameSaveManager::Unreadable().empty() && !LoadingScene::IsShowing() &&
           SceneName::IsMenu();
  });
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
      // Over the loading screen it is shown, but its time to be read begins in the menu or the match.
      co_await Until([&] { return hasChanged() || !LoadingScene::IsShowing(); });
      const Deadline read(kReadingSeconds, TimeBase::Real);
      co_await Until([&] { return hasChanged() || read.HasPassed(); });
      goSheet->SetActive(false);
      goWarning->SetActive(!hasChanged());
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
  const NodeSpec warning = IconButton("icon_warning", Hue::Gold, kWarningSide)
                               .Named("SaveWarning")
                               .OnClick(ui, &SaveNotice::OnWarningClick)
                               .At(anchor::kLeft, {metrics::kGap, 0});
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
