/*
 * Builds the level-up screen: a stage with auras, particle effects and the card, then the name,
 * the stat rows and the buttons. Into binds each changing part to a field of UILevelUp, and
 * repeated binding to a list fills it in order. The screen relies on that order for its auras and
 * rows. It starts effects by activating their nodes and supplies their colours itself.
 */
#include "engine/assets/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIParticles.h"
#include "game/cards/cells/CardCellViews.h"
#include "game/cards/cells/SlotCardLibraryItem.h"
#include "game/cards/detail/UILevelUp.h"
#include "game/cards/rules/CardFacts.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

constexpr float kCardWidth = 510;
// Also gives the height of the whole stat block in LevelUpView.
constexpr Vec2 kStatRowSize{760, 128};

// Makes a node of size 0, so an effect takes no room in the layout. The lambda copies the settings
// because it may run after this function has returned.
NodeSpec Effect(const char* name, ParticleSettings settings) {
  settings.additive = true;
  return NodeSpec().Named(name).Size(0).With<UIParticles>(
      [settings](UIParticles& effect) { effect.emitter.settings = settings; });
}

/// Sparks drawn into the card from all around.
NodeSpec Power() {
  // The duration is the sum of the screen's own times, 1 + 1.5 = 2.5 seconds, so it follows when
  // those change. The negative speed pulls the sparks inwards, by 440 to 605 units in their 0.55
  // seconds.
  return Effect("Power", {.picture = Sprite::Find("sparkle"),
                          .duration = UILevelUp::kGatherSeconds + UILevelUp::kDrainSeconds,
                          .rate = 70,
                          .shape = EmitterShape::Ring,
                          .extent = {720, 0, 0},
                          .lifetime = 0.55f,
                          .speed = {-1100, -800},
                          .size = {50, 130},
                          .spin = {-180, 180},
                          .sizeOverLife = {0, 1, 1, 0.4f}});
}

// Emits the full count at time 0 and nothing afterwards. Sprite, count, size and speed are
// parameters because the stars and the sparks share the rest.
NodeSpec Burst(const char* sprite, int count, Spread size, Spread speed) {
  return Effect("Burst", {.picture = Sprite::Find(sprite),
                          .duration = 0,
                          .bursts = {{.time = 0, .count = count}},
                          .lifetime = {0.7f, 1.3f},
                          .speed = speed,
                          .size = size,
                          .rotation = {0, 360},
                          .spin = {-200, 200},
                          .drag = 3,
                          .sizeOverLife = {0.7f, 1, 0.8f, 0}});
}

NodeSpec Shockwave() {
  // Two rings start 0.12 seconds apart and grow in place from 340 to 1700 units, a fifth to the
  // whole of their size. The second is gone after 0.67 seconds.
  return Effect("Shockwave", {.picture = Sprite::Find("shockwave"),
                              .duration = 0,
                              .bursts = {{.time = 0, .count = 1}, {.time = 0.12f, .count = 1}},
                              .lifetime = 0.55f,
                              .speed = 0,
                              .size = 1700,
                              .sizeOverLife = {0.2f, 0.65f, 0.9f, 1},
                              .colorOverLife = {kWhite, kWhite, kClear}});
}

NodeSpec Aura(int rarity) {
  return PopsIn(Group({Rays(1300, RarityColor(static_cast<CharacterRarity>(rarity))), Sparkles({860, 860})}).Size(0));
}

NodeSpec Stage(UILevelUp& ui) {
  // The shockwave and the sparks are children of the stars, so activating or hiding fxStar governs
  // the three together.
  const NodeSpec stars = Burst("spark_star", 28, {60, 130}, {1200, 2400})
                             .Into(ui.fxStar)
                             .Child(Shockwave().Into(ui.fxShockwave))
                             .Child(Burst("sparkle", 50, {30, 90}, {600, 2800}).Into(ui.fxSparks));
  // One aura is added per rarity, counting from 0, because ShowNewLevel uses the rarity as the
  // index. The card comes last and lies over the effects. Its cell is bound twice, as the
  // component to fill and as the node to shake.
  return Stack(Times(kRarityCount, [&](int rarity) { return Aura(rarity).Into(ui.lsFXAuras); }))
      .Children({Power().Into(ui.fxPower), stars,
                 PopsIn(Stack({DetailCardCell(kCardWidth).Into(ui.slotCardLibraryItem).Into(ui.transCard)}), 0, 0.5f)});
}

NodeSpec StatRow(UILevelUp& ui, const char* icon, const char* name, Ref<Label>& value) {
  const NodeSpec row = Row({Skin("panel_raised"), Icon(icon, 84), LeftAligned(Heading(name)).Grow(),
                            Outlined(Heading()).Into(value), Icon("icon_upgrade", 64)});
  // Binding to the list appends the row, so the order of the calls is the order in which the rows
  // appear.
  return SlidesIn(NodeSpec(row).Gap(20).Padding({28, 0, 28, 6}).Size(kStatRowSize), {260, 0}).Into(ui.lsGoStats);
}

NodeSpec Buttons(UILevelUp& ui) {
  const NodeSpec price =
      Row({Caption("Upgrade"), Icon("coin", 60), Caption().Into(ui.txtPrice)}).Gap(metrics::kSmallGap);
  // While the animation plays just Skip is shown. The other two are hidden by HideResult and fade
  // in when ShowButtonContinue activates them.
  return Row({
      LinkButton("Skip").Width(360).OnClick(ui, &UILevelUp::OnSkipClicked).Into(ui.goBtnSkip),
      FadesIn(SecondButton(Caption("Continue").Into(ui.goTextContinue)))
          .OnClick(ui, &BaseUI::OnCloseClick)
          .Into(ui.goBtnContinue),
      Pays(FadesIn(MainButton(price))).Named("Upgrade").OnClick(ui, &UILevelUp::OnUpgradeClicked).Into(ui.goBtnUpgrade),
  });
}

}  // namespace

NodeSpec LevelUpView(UILevelUp& ui) {
  // The block is given the height of three rows and two gaps, 384 units plus the gaps, so rows
  // that appear later do not push the buttons down.
  const NodeSpec stats = Column({
      StatRow(ui, "icon_vocal", "Vocal", ui.txtVocal),
      StatRow(ui, "icon_visual", "Visual", ui.txtVisual),
      StatRow(ui, "icon_dance", "Dance", ui.txtDance),
  });
  // The headline comes after the stage, so that the rays lie behind it.
  const NodeSpec content = Column({
      Spacer(150),
      Stage(ui),
      Title().Into(ui.txtName),
      NodeSpec(stats).Gap(metrics::kSmallGap).Height(3 * kStatRowSize.y + 2 * metrics::kSmallGap),
      Buttons(ui).Gap(metrics::kGap).Height(160),
      PopsIn(Shout("LEVEL UP!")).At(anchor::kTop).Into(ui.goHeadline),
  });
  // The content is bound on its own because OnSetUp switches it off and on to replay the
  // entrances, while the page around it stays.
  return Page({Spacer(), NodeSpec(content).Gap(32).FillWidth().Into(ui.goContent), Spacer()}, Scenery::Stage);
}

}  // namespace qv
