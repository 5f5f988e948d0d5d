/*
 * Shows the name of the player's arena and the trophies against the goal of the next one.
 * ProgressionArenaView builds the nodes along with the button; OnSetup fills them in, runs the
 * count through ShowProgress and switches that button off.
 */
#include "game/progression/arena/ProgressionArena.h"

#include <fmt/format.h>

#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/save/GameSave.h"
#include "game/data/tables/ConfigArena.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kCountSeconds = 0.5f;

}  // namespace

void ProgressionArena::OnSetup() {
  const GameSave& save = CurrentSave();
  txtArena->SetText(ConfigArena::Instance()->GetArenaDataById(save.arenaID).arenaName);
  const int goal = ConfigArena::Instance()->GetNextArena(save.arenaID).trophyUnlock;
  // The cast drops the fraction, so the count does not show a trophy before reaching it: 99.9
  // reads as 99.
  TweenValue(this, 0, static_cast<float>(save.trophy), kCountSeconds,
             [this, goal](float trophies) { ShowProgress(static_cast<int>(trophies), goal); });
  GetNode()->Get<Button>()->SetEnabled(false);
}

void ProgressionArena::ShowProgress(int trophies, int goal) {
  txtProgress->SetText(fmt::format("{}/{}", trophies, goal));
  // A goal of 0 would divide by zero, so the bar reckons with at least 1, while the text keeps the
  // real goal.
  imgProgress->SetFillAmount(static_cast<float>(trophies) / static_cast<float>(std::max(goal, 1)));
}

NodeSpec ProgressionArenaView(ProgressionArena& widget) {
  const NodeSpec name = LeftAligned(Caption({}, text_size::kBody)).Into(widget.txtArena).FillWidth();
  const NodeSpec bar = Bar(BarFill().Into(widget.imgProgress), Caption().Into(widget.txtProgress));
  return Row({Icon("trophy", 116).Into(widget.transIconArena), Column({name, bar}).Gap(6).Grow()})
      .Background("panel_glass")
      .Padding({18, 0, 30, 4})
      .Gap(metrics::kSmallGap)
      .Size(600, 150)
      .With<Button>();
}

}  // namespace qv
