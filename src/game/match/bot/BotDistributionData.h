#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "game/data/profile/PlayerProfile.h"

namespace qv {

/// The chances of a note's five results.
struct NoteDistribution {
  float PerfectChance = 0.5f;
  float GreatChance = 0.25f;
  float CoolChance = 0.1f;
  float TapMissChance = 0.1f;
  float MissChance = 0.05f;
  QV_FIELDS(PerfectChance, GreatChance, CoolChance, TapMissChance, MissChance)

  static NoteDistribution Default() { return {}; }
  static NoteDistribution Lerp(const NoteDistribution& a, const NoteDistribution& b, float t);
  /// The default when the chances sum to nothing.
  NoteDistribution Normalized() const;
};

struct SkillAnchor {
  float SkillLevel = 0;
  NoteDistribution Distribution;
  QV_FIELDS(SkillLevel, Distribution)
};

/// How the simulating bot's skill starts and moves.
struct BotConfig {
  float BaseSkillLevel = 0.5f;
  /// Eases off when far ahead, and tries harder when far behind.
  bool EnableRubberBand = true;
  float RubberBandThreshold = 15;
  float RubberBandStrength = 0.08f;
  /// Eases off when ahead late in the song.
  bool EnableComeback = true;
  float ComebackStartPercent = 0.7f;
  float ComebackStrength = 0.15f;
  /// Follows the player's accuracy.
  bool EnableAdaptive = true;
  float AdaptiveStrength = 0.3f;
  float MinSkillLevel = 0.05f;
  float MaxSkillLevel = 0.98f;

  static BotConfig FromPlayerLevel(PlayerLevel level);
};

/// The packed tuning for players of one level.
struct BotDistributionData : BotConfig {
  PlayerLevel TargetLevel = PlayerLevel::Newcomer;
  std::vector<SkillAnchor> Anchors;
  QV_FIELDS(TargetLevel, MinSkillLevel, MaxSkillLevel, BaseSkillLevel, Anchors, EnableRubberBand, RubberBandThreshold,
            RubberBandStrength, EnableComeback, ComebackStartPercent, ComebackStrength, EnableAdaptive,
            AdaptiveStrength)

  /// Read once and kept. A level without a file gets the defaults.
  static const BotDistributionData& ForLevel(PlayerLevel level);

  /// Between the two anchors around `skill`.
  NoteDistribution Evaluate(float skill) const;
};

}  // namespace qv
