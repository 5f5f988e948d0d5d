/*
 * A table gives each skill its look, and each row becomes a hidden node: two lights on the floor,
 * a glow and turning rays behind the dancer, and looping particles about her. The nodes hang under
 * the given node and are listed in its SkillController in the table's order, as templates that
 * dancers clone by skill.
 */
#include "game/match/skills/Auras.h"

#include "engine/assets/Sprite.h"
#include "engine/render/Particles.h"
#include "game/match/skills/SkillController.h"
#include "game/match/stage/Lights.h"
#include "game/theme/Palette.h"

namespace qv {
namespace {

enum class Drift { Rise, Fountain, Fall, Radiate };

struct AuraLook {
  const char* skillID;
  Color color;
  /// What flies about the dancer.
  const char* sprite;
  Color tint;
  Drift drift;
};

constexpr Color kIce = Color::Hex(0x9fd8ff);
constexpr Color kOrange = Color::Hex(0xff8a4c);
// The ID becomes the aura's node name, which is what SkillController searches. The first row
// matters beyond its own skill, since its aura is the answer for an ID that no name contains.
constexpr AuraLook kAuras[] = {
    {"Score_Boost", palette::kGold, "star", kWhite, Drift::Rise},
    {"Perfect_Boost", palette::kPink, "spark_star", Color::Hex(0xffc2e2), Drift::Radiate},
    {"Great_Boost", palette::kGreen, "icon_upgrade", kWhite, Drift::Rise},
    {"Cool_Boost", palette::kCyan, "icon_music", palette::kCyan, Drift::Rise},
    {"Accuracy_Score", palette::kRed, "icon_target", kWhite, Drift::Radiate},
    {"Fever_Mode", kOrange, "coin", kWhite, Drift::Fountain},
    {"Cool_Locker", kIce, "sparkle", kWhite, Drift::Fall},
    {"Great_Locker", palette::kPurple, "icon_heart", kWhite, Drift::Fountain},
};

constexpr float kChestHeight = 0.9f;

// The settings start out as those for Rise, and each other drift overwrites just what differs.
ParticleSettings Flight(const AuraLook& look) {
  ParticleSettings flight{.picture = Sprite::Find(look.sprite),
                          .looping = true,
                          .rate = 8,
                          .shape = EmitterShape::Box,
                          .extent = {0.65f, 0.6f, 0.3f},
                          .lifetime = {0.9f, 1.2f},
                          .speed = {0.8f, 1.3f},
                          .size = {0.26f, 0.4f},
                          .rotation = {-20, 20},
                          .colors = {look.tint},
                          .sizeOverLife = {0, 1, 1, 0.8f, 0}};
  switch (look.drift) {
    case Drift::Rise:
      break;
    case Drift::Fountain:
      flight.extent = {0.2f, 0, 0};
      flight.fanDegrees = 50;
      flight.speed = {3.6f, 4.4f};
      // Sent straight up at 4 units a second against this pull, a particle climbs about 1.1 units
      // in 0.57 seconds, then falls for the rest of its 0.9 to 1.2 seconds.
      flight.gravity = {0, -7, 0};
      break;
    case Drift::Fall:
      flight.extent = {0.7f, 1, 0.3f};
      flight.direction = {0, -1, 0};
      flight.speed = {0.2f, 0.5f};
      flight.rate = 14;
      break;
    case Drift::Radiate:
      flight.shape = EmitterShape::Ring;
      flight.extent = {0.55f, 0, 0};
      flight.speed = {0.5f, 0.8f};
      break;
  }
  return flight;
}

void BuildAura(Node& aura, const AuraLook& look) {
  aura.tag = "Skill";
  // The template itself stays hidden; a dancer's clone is switched on through
  // CharacterSkill::EnableVFXAura.
  aura.SetActive(false);
  stage::AddFloorLight(aura, "shockwave", {0, 0, 0}, Vec2(1.9f), look.color);
  stage::AddFloorLight(aura, "glow", {0, 0, 0}, Vec2(2.4f), look.color.WithAlpha(0.5f));
  // Behind the dancer, who faces +z.
  stage::AddLight(aura, "glow", {0, kChestHeight, -0.4f}, {2.4f, 3.4f}, look.color.WithAlpha(0.7f)).billboard = true;
  SpriteRenderer& rays = stage::AddLight(aura, "rays", {0, kChestHeight, -0.45f}, Vec2(3), look.color.WithAlpha(0.6f));
  // The rays have a node of their own, so they turn without the rest of the aura, once round in
  // nine seconds.
  rays.GetNode()->Add<stage::Turning>(40);

  Node& flight = *aura.AddChild("Flight");
  flight.SetLocalPosition({0, kChestHeight, 0.2f});
  flight.Add<Particles>(Flight(look));
}

}  // namespace

SkillController* BuildAuras(Node& node) {
  SkillController* controller = node.Add<SkillController>();
  for (const AuraLook& look : kAuras) {
    Node& aura = *node.AddChild(look.skillID);
    BuildAura(aura, look);
    controller->lsGoAuraSkills.emplace_back(&aura);
  }
  return controller;
}

}  // namespace qv
