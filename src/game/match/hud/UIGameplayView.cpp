/*
 * Describes the HUD's node tree and binds its nodes to the fields of UIGameplay. GameplayView
 * builds two full-size layers, the play and the cutscene, both hidden until EnableUIGameplay and
 * EnableCutscene switch them. Within the top bar the solo and the battle panels share the same
 * space, and OnSetUp turns one of them on. The HUD's methods reach widgets through these bindings,
 * so a node that loses its binding leaves a field unset for them.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/hud/Banners.h"
#include "game/match/hud/Countdown.h"
#include "game/match/hud/HitFeedback.h"
#include "game/match/hud/MedalBar.h"
#include "game/match/hud/Panels.h"
#include "game/match/hud/UIDoubleClick.h"
#include "game/match/hud/UIGameplay.h"
#include "game/services/sound/SoundFXClick.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kMargin = 22;
constexpr float kTopBarHeight = 200;
constexpr float kButtonDrop = 12;
// From the screen's middle, with which the stage and the lanes move. The skills stand under the path of the stage's
// banner.
constexpr Vec2 kStageBannerPlace{0, 525};
constexpr Vec2 kSkillPlace{0, 100};
constexpr Vec2 kGradePlace{0, -115};

/// For each kind of season.
constexpr Color kSeasonColors[] = {palette::kRed,  palette::kGreen, palette::kPurple, palette::kPink, palette::kGold,
                                   palette::kCyan, kWhite,          palette::kSoft,   palette::kGold};

// Used for both btnPause and btnPausePVE; the caller supplies the name and the binding, and the
// place and the action stay the same.
NodeSpec PauseButton(UIGameplay& ui, std::string name) {
  return IconButton("icon_pause")
      .Named(std::move(name))
      .OnClick(ui, &UIGameplay::OnPauseClicked)
      .With<SoundFXClick>([](SoundFXClick& sound) { sound.soundIndex = SoundIndex::PopupOpen; })
      .At(anchor::kTop, {0, -kButtonDrop});
}

// Fills goPVE. The settings button exists only here, so a battle offers none in its bar.
NodeSpec SoloPanel(UIGameplay& ui) {
  return Group({
      SoloScoreView(ui.soloScore).At(anchor::kTopLeft),
      Embed(StreakBadgeView).Into(ui.soloStreak).At(anchor::kTopRight, {-124, 0}),
      PauseButton(ui, "PausePVE").Into(ui.btnPausePVE),
      IconButton("icon_settings")
          .Named("Settings")
          .OnClick(ui, &UIGameplay::OnSettingIngameClicked)
          .Into(ui.btnSetting)
          .At(anchor::kTopRight, {0, -kButtonDrop}),
  });
}

NodeSpec BattlePanel(UIGameplay& ui) {
  // The offline notice is made apart and then copied into team B's panel. It starts hidden with
  // its red backing; EnableNoInternet shows the two and hides that team's score.
  const NodeSpec notice =
      Row({Pulsing(Icon("icon_offline", 56), 0.1f), Caption("No connection")}).Gap(metrics::kSmallGap);
  return Group({
      Embed(TeamPanelView, palette::kCyan).Named("TeamA").Into(ui.teamA).At(anchor::kTopLeft),
      Shout("VS", Hue::Pink, 52).At(anchor::kBottom, {0, 10}),
      Embed(TeamPanelView, palette::kPink)
          .Named("TeamB")
          .Into(ui.teamB)
          .At(anchor::kTopRight)
          .Child(Skin("banner_red", {14, 122, 14, 8}).Hidden().Into(ui.goBGNoInternet))
          .Child(NodeSpec(notice).At(anchor::kBottom, {0, 18}).Hidden().Into(ui.goNoInternet)),
  });
}

NodeSpec TopBar(UIGameplay& ui) {
  NodeSpec bar = Group();
  // The order of the colours is the order of lsVFXSpecialSeasonals, which OnSetUp compares with
  // the save's typeQuest. Moving a colour gives it to another season, and a new season needs its
  // entry at the matching position.
  for (const Color& color : kSeasonColors) {
    bar.Child(Sparkles({Screen::kWidth, 2.5f * kTopBarHeight}, color).Hidden().Into(ui.lsVFXSpecialSeasonals));
  }
  bar.Children({PauseButton(ui, "Pause").Into(ui.btnPause), SoloPanel(ui).Stretch().Into(ui.goPVE),
                BattlePanel(ui).Stretch().Into(ui.goPVP)});
  // The width leaves a margin of 22 on either side, 44 in all. OnEnable may move the bar through
  // rectTopBar.
  return bar.Size(Screen::kWidth - 2 * kMargin, kTopBarHeight).At(anchor::kTop, {0, -kMargin}).Into(ui.rectTopBar);
}

// Its offset of -300 keeps it clear of the bar, which starts 22 below the top and is 200 high, so
// ends at 222.
NodeSpec AchievementNotice(UIGameplay& ui) {
  return SlidesIn(Row({Skin("banner_gold"), Icon("icon_medal", 72), Outlined(Caption().Into(ui.txtAchievement))})
                      .Gap(metrics::kSmallGap)
                      .Padding(metrics::kGap, metrics::kSmallGap)
                      .MaxWidth(metrics::kPageWidth)
                      .At(anchor::kTop, {0, -kTopBarHeight - 100}),
                  {0, 80});
}

// The sign of the side picks the edge: -1 stands at the left for solo and team A, 1 at the right
// for team B. The banner's view receives the same number.
NodeSpec Skill(Ref<SkillBanner>& banner, float side) {
  return Embed(SkillBannerView, side).Into(banner).At(side < 0 ? anchor::kLeft : anchor::kRight, kSkillPlace);
}

// Later entries lie over earlier ones, so the order of the list matters. The callback on the
// stage's name also goes through ui.stageBanner to hand over its node, and needs that banner bound
// by the time it runs. The grade and the countdown share one place in the middle.
NodeSpec PlayLayer(UIGameplay& ui) {
  // The stage's banner and its burst of stars pass behind every name and number of the match.
  return Group({
      Embed(StageBannerView).Into(ui.stageBanner).At(anchor::kCenter, kStageBannerPlace),
      TopBar(ui),
      Outlined(Caption({}, text_size::kBody))
          .Into(ui.txtStage)
          .At(anchor::kTop, {0, -kTopBarHeight - kMargin - 8})
          .Do([&ui](Node& name) { ui.stageBanner->goStandingName = &name; }),
      Skill(ui.soloSkill, -1),
      Skill(ui.skillTeamA, -1),
      Skill(ui.skillTeamB, 1),
      Embed(ComboCounterView).Into(ui.comboCounter).At({0.9f, 0.5f}, kGradePlace),
      Embed(HitFeedbackView).Into(ui.hitFeedback).At(anchor::kCenter, kGradePlace),
      Embed(StreakBannerView).Into(ui.streakBanner).At(anchor::kTop, {0, -kTopBarHeight - 140}),
      Embed(CountdownView).Into(ui.countdown).At(anchor::kCenter, kGradePlace),
      AchievementNotice(ui).Hidden().Into(ui.goNotifyAchievement),
  });
}

// The fast-forward node is stretched over the whole layer, so a double tap works anywhere outside
// Skip, which is listed after it. It carries both the Button and UIDoubleClick, because the latter
// looks for a button on its own node when it starts. Skip and the x5 mark share a corner, as
// fast-forwarding replaces one with the other.
NodeSpec CutsceneLayer(UIGameplay& ui) {
  return Group({
      Group({Outlined(Subtitle("Double-tap to fast-forward")).At(anchor::kBottom, {0, 60})})
          .Named("FastForward")
          .Stretch()
          .With<Button>([](Button& button) {
            button.silent = true;
            // Keeps the screen-wide node and its hint from changing size under each tap.
            button.pressedScale = 1;
          })
          .With<UIDoubleClick>([&ui](UIDoubleClick& click) { click.uiGameplay = &ui; })
          .Into(ui.goBtnFastForward),
      IconTextButton(Hue::Dark, "icon_skip", "Skip", ButtonSize::Small)
          .Named("Skip")
          .OnClick(ui, &UIGameplay::OnSkipClick)
          .At(anchor::kTopRight, Vec2(-metrics::kPageMargin))
          .Into(ui.goBtnSkip),
      Pulsing(Amount("icon_skip", "x5", text_size::kTitle), 0.1f)
          .At(anchor::kTopRight, Vec2(-metrics::kPageMargin))
          .Into(ui.goVfxSkip),
  });
}

}  // namespace

// The cutscene comes second so that its controls lie over the play.
NodeSpec GameplayView(UIGameplay& ui) {
  return Group({PlayLayer(ui).Named("Play").Stretch().Hidden().Into(ui.goGameplay),
                CutsceneLayer(ui).Named("Cutscene").Stretch().Hidden().Into(ui.goCutscene)});
}

}  // namespace qv
