/*
 * Pops up the grade of each hit with the run of Perfects, and separately shows a combo text that
 * it is given. HitFeedback::Show counts the run itself, lets ShowRun pick the tier, and then
 * restarts the flash and the shrinking, which ends by hiding the whole. HitFeedbackView fills the
 * per-tier lists in one loop, so that they share an index and a length.
 */
#include "game/match/hud/HitFeedback.h"

#include <algorithm>

#include "engine/core/Enum.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

// Indexed by the grade's number, so the order must follow TrackComboIndex.
constexpr Hue kGradeHues[] = {Hue::Red, Hue::Purple, Hue::Cyan, Hue::Green, Hue::Gold};

struct Tier {
  int run;
  Hue hue;
  float textSize;
};
constexpr Tier kTiers[] = {{0, Hue::Green, 64}, {10, Hue::Cyan, 70}, {25, Hue::Pink, 76}, {50, Hue::Gold, 84}};

constexpr float kShrinkDelay = 0.2f;
constexpr float kShrinkSeconds = 0.5f;
constexpr float kShrunkScale = 0.8f;
constexpr float kFlashSeconds = 0.3f;
constexpr float kFlashAlpha = 0.7f;
constexpr float kShine = 0.7f;

}  // namespace

void HitFeedback::Show(TrackComboIndex grade) {
  countCombo = grade == TrackComboIndex::Perfect ? countCombo + 1 : 0;
  const Color color = HueColor(kGradeHues[static_cast<int>(grade)]);
  // The plus comes with the second Perfect in a row; any other grade has just put the run back to
  // 0.
  txtGrade->SetText(ToUpper(EnumName(grade)) + (countCombo > 1 ? "+" : ""));
  txtGrade->color = Lerp(color, kWhite, kShine);
  txtGrade->bottomColor = color;
  ShowRun();

  goPerfect->SetActive(false);
  goPerfect->SetActive(true);
  imgCombo->color = color.WithAlpha(kFlashAlpha);
  flashing_.Kill();
  flashing_ = TweenAlpha(imgCombo.Get(), 0, kFlashSeconds);

  goTextCombo->SetActive(true);
  goTextCombo->SetLocalScale(1);
  // Killed so that the last hit's shrinking cannot hide this one.
  shrinking_.Kill();
  const Action hide{this, [this] { goTextCombo->SetActive(false); }};
  shrinking_ = TweenScale(goTextCombo, kShrunkScale, kShrinkSeconds).SetDelay(kShrinkDelay).OnComplete(hide);
}

void HitFeedback::ShowRun() {
  // Leaving the first tier out of the count turns the result into an index. At a run of 30 the
  // marks 10 and 25 are reached, so the tier is 2: effects 0 to 2 show together, but only text 2.
  // At a run of 0 or 1 the tier is -1, which hides them all.
  const auto reached =
      std::count_if(lsValueCombo.begin() + 1, lsValueCombo.end(), [&](int run) { return run <= countCombo; });
  const int tier = countCombo > 1 ? static_cast<int>(reached) : -1;
  for (int index = 0; index < Count(lsTextCombo); ++index) {
    lsGOVFXCombo[index]->SetActive(index <= tier);
    lsTextCombo[index]->SetActive(index == tier);
    lsTextCombo[index]->SetText(fmt::format("x{}", countCombo));
  }
}

void ComboCounter::Show(const std::string& combo) {
  // An unchanged combo does not pop again.
  if (combo == txtCombo->GetText()) return;
  txtCombo->SetText(combo);
  goCounter->SetActive(false);
  // A combo of 0 leaves the counter hidden.
  goCounter->SetActive(combo != "0");
}

NodeSpec HitFeedbackView(HitFeedback& feedback) {
  NodeSpec effects = Group();
  NodeSpec words = Group({Shout({}, Hue::Gold, 96).Size(640, 130).Into(feedback.txtGrade)});
  for (const Tier& tier : kTiers) {
    feedback.lsValueCombo.push_back(tier.run);
    effects.Child(Sparkles({560, 200}, Lerp(HueColor(tier.hue), kWhite, 0.4f)).Hidden().Into(feedback.lsGOVFXCombo));
    words.Child(
        Shout({}, tier.hue, tier.textSize).Size(320, 110).At(anchor::kCenter, {0, -92}).Into(feedback.lsTextCombo));
  }
  const NodeSpec flash = Group({Skin("glow").Into(feedback.imgCombo)}).Size(760, 260);
  return Group({Group({flash, effects, PopsIn(words.Size(0), 0, 1.35f).Into(feedback.goPerfect)})
                    .Size(0)
                    .Hidden()
                    .Into(feedback.goTextCombo)})
      .Size(0);
}

NodeSpec ComboCounterView(ComboCounter& counter) {
  return Group({Group({PopsIn(Shout("0", Hue::Cyan, 76).Size(200, 100), 0, 1.3f).Into(counter.txtCombo),
                       Outlined(Subtitle("COMBO")).At(anchor::kCenter, {0, -58})})
                    .Size(0)
                    .Hidden()
                    .Into(counter.goCounter)})
      .Size(0);
}

}  // namespace qv
