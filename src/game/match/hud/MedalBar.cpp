/*
 * Turns a score into a bar's fill, a row of medals and a written number. OnSetUp has to come
 * first, as it takes the maximum and the marks on which Show depends and clears the medals. No
 * count of medals is kept: whether a medal's node is active is the record of its being won.
 */
#include "game/match/hud/MedalBar.h"

#include <algorithm>

#include "engine/core/Lists.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/Pieces.h"
#include "game/data/tables/ConfigStreak.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kFillSeconds = 0.25f;
constexpr float kBarHeight = 36;
constexpr float kMedalSide = 58;

NodeSpec Medal(MedalBar& bar, float along) {
  const NodeSpec won = Stack({StarBurst(90), PopsIn(Icon("star", kMedalSide), 0, 3)});
  return Stack({Icon("spark_star", kMedalSide * 0.6f).Tint(palette::kPurple),
                NodeSpec(won).Hidden().Into(bar.lsMedalProgressScores)})
      .Size(kMedalSide)
      .At({along, 0.5f})
      .Pivot(anchor::kCenter);
}

}  // namespace

void MedalBar::OnSetUp(const ConfigStreakData& rules) {
  maxScore = static_cast<float>(rules.maxScore);
  lsPercentConfigScore = rules.lsPercentStreakBars;
  txtScore->SetText("0");
  imgProgressScore->SetFillAmount(0);
  for (const Ref<Node>& medal : lsMedalProgressScores) medal->SetActive(false);
}

void MedalBar::Show(const std::string& score) {
  // Before OnSetUp there is no scale to measure against, and the divisions below would be by zero.
  if (maxScore == 0) return;
  const float points = FloatOf(score);
  for (int medal = 0; medal < Count(lsMedalProgressScores); ++medal) {
    // Entry 0 is the bar's start, so medal 0 uses entry 1. Medals are only switched on here, so a
    // lower score takes none away.
    if (points / maxScore >= lsPercentConfigScore[medal + 1]) lsMedalProgressScores[medal]->SetActive(true);
  }
  filling_.Kill();
  // The last mark is the full bar. With a maximum of 1000 and a last mark of 0.8, 400 points fill
  // 400 / 800, or half, which is where MedalBarView puts a medal marked 0.4.
  filling_ = TweenFill(imgProgressScore, std::min(points / (lsPercentConfigScore.back() * maxScore), 1.f), kFillSeconds)
                 .SetEase(Ease::Linear);
  txtScore->SetText(PointedScore(score));
}

void MedalBar::Fill() { imgProgressScore->SetFillAmount(1); }

int MedalBar::MedalsWon() const {
  return static_cast<int>(std::ranges::count_if(lsMedalProgressScores, [](Node* medal) { return medal->IsActive(); }));
}

float MedalBar::FillAmount() const { return imgProgressScore->FillAmount(); }

std::string PointedScore(std::string score) {
  // "12345" becomes "12.345", and three characters or fewer stay as they are.
  if (score.size() > 3) score.insert(score.size() - 3, ".");
  return score;
}

NodeSpec MedalBarView(MedalBar& bar, Color color, float indent) {
  const std::vector<float>& marks =
      ConfigStreak::Instance()->GetConfigStreakBySongType(SongType::Normal).lsPercentStreakBars;
  // The bar comes first, so that the bursts of its medals pass behind the score.
  return Group({
      Group({Bar(BarFill(color).Into(bar.imgProgressScore)).Height(kBarHeight).At(anchor::kCenter)})
          .Children(Times(Count(marks) - 1, [&](int medal) { return Medal(bar, marks[medal + 1] / marks.back()); }))
          .Anchors({0, 0}, {0.95f, 0.3f}),
      LeftAligned(Caption("0", 52)).Named("Score").Into(bar.txtScore).Stretch({indent, 0, 0, kBarHeight + 14}),
  });
}

}  // namespace qv
