/*
 * Counts 3, 2, 1 and GO! with a sound for each, switching between one node for the numbers and
 * another for the sign, and undoing what the last animation left before the next begins.
 */
#include "game/match/hud/Countdown.h"

#include "engine/core/Lists.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/sound/Sounds.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr SoundIndex kCountdownSounds[] = {SoundIndex::Three, SoundIndex::Two, SoundIndex::One};
constexpr float kWaveSeconds = 0.7f;
constexpr float kWaveGrowth = 2.2f;
constexpr float kDialSide = 380;

}  // namespace

Routine Countdown::CountToGo() {
  // The number starts at the count of sounds, so the two stay in step: a fourth sound would make
  // it start from 4.
  for (int number = Count(kCountdownSounds); const SoundIndex sound : kCountdownSounds) {
    PlaySound(sound);
    ShowNumber(number--);
    co_await Seconds(1);
  }
  PlaySound(SoundIndex::Go);
  ShowGo();
}

void Countdown::ShowNumber(int number) {
  goSign->SetActive(false);
  // Switching the node off and on makes each number pop anew, since one label serves them all.
  goNumber->SetActive(false);
  txtNumber->SetText(std::to_string(number));
  goNumber->SetActive(true);

  // The last wave ended clear and at 2.2 times its size. A wave lasts 0.7 seconds, so within
  // CountToGo it is over before the next number.
  imgWave->color.a = 1;
  imgWave->GetNode()->SetLocalScale(1);
  TweenAlpha(imgWave.Get(), 0, kWaveSeconds);
  TweenScale(imgWave->GetNode(), kWaveGrowth, kWaveSeconds);
}

void Countdown::ShowGo() {
  goNumber->SetActive(false);
  // The last fade left the sign at 0, where it would stay unseen.
  goSign->alpha = 1;
  goSign->SetActive(true);
  const Action hide{this, [this] { goSign->SetActive(false); }};
  TweenAlpha(goSign.Get(), 0, kGoSeconds).SetEase(Ease::InExpo).OnComplete(hide);
}

NodeSpec CountdownView(Countdown& countdown) {
  return Stack({
      Stack({Icon("shockwave", kDialSide).Tint(palette::kCyan).Into(countdown.imgWave),
             Icon("circle", kDialSide).Tint(palette::kInk.WithAlpha(0.7f)),
             Icon("ring", kDialSide).Tint(palette::kPink),
             PopsIn(Shout({}, Hue::Gold, 300).Size(kDialSide).Into(countdown.txtNumber), 0, 2)})
          .Hidden()
          .Into(countdown.goNumber),
      Stack({Rays(800, palette::kGreen), StarBurst(600), PopsIn(Shout("GO!", Hue::Green, 300), 0, 0.3f)})
          .Alpha(1)
          .Hidden()
          .Into(countdown.goSign),
  });
}

}  // namespace qv
