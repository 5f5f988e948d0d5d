/*
 * Supplies the simulating bot's tuning and turns a skill into the chances of the five note
 * results. ForLevel reads one JSON file for each player level and keeps it; Evaluate then finds
 * the anchors around a skill and blends their chances. Normalized rescales a blend so that one
 * roll from 0 to 1 can be compared with it.
 */
#include "game/match/bot/BotDistributionData.h"

#include <algorithm>
#include <map>

#include "engine/assets/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace qv {
namespace {

BotConfig Preset(float baseSkill, float rubberBandThreshold, float comebackStrength) {
  return {
      .BaseSkillLevel = baseSkill, .RubberBandThreshold = rubberBandThreshold, .ComebackStrength = comebackStrength};
}

}  // namespace

// `t` is held to 0..1, so the blend never leaves the two ends. With Perfect at 0.4 and 0.8, a `t`
// of 0.25 gives 0.5.
NoteDistribution NoteDistribution::Lerp(const NoteDistribution& a, const NoteDistribution& b, float t) {
  const auto mix = [&](float NoteDistribution::* chance) { return qv::Lerp(a.*chance, b.*chance, Clamp01(t)); };
  return {mix(&NoteDistribution::PerfectChance), mix(&NoteDistribution::GreatChance),
          mix(&NoteDistribution::CoolChance), mix(&NoteDistribution::TapMissChance),
          mix(&NoteDistribution::MissChance)};
}

// Tuning may therefore use weights of any scale: 2, 1, 1, 0, 0 becomes 0.5, 0.25, 0.25, 0, 0.
NoteDistribution NoteDistribution::Normalized() const {
  const float sum = PerfectChance + GreatChance + CoolChance + TapMissChance + MissChance;
  if (sum <= 0) return Default();
  return {PerfectChance / sum, GreatChance / sum, CoolChance / sum, TapMissChance / sum, MissChance / sum};
}

// Stronger levels start at a higher skill, allow a wider score gap before the rubber band acts,
// and ease off less late in the song. What Preset does not name keeps the defaults of BotConfig.
BotConfig BotConfig::FromPlayerLevel(PlayerLevel level) {
  switch (level) {
    case PlayerLevel::Newcomer:
      return Preset(0.2f, 10, 0.2f);
    case PlayerLevel::Beginner:
      return Preset(0.3f, 12, 0.18f);
    case PlayerLevel::Skilled:
      return Preset(0.68f, 18, 0.1f);
    case PlayerLevel::Expert:
      return Preset(0.85f, 20, 0.05f);
    case PlayerLevel::Master:
      return Preset(0.95f, 25, 0.03f);
    default:
      return {};
  }
}

const BotDistributionData& BotDistributionData::ForLevel(PlayerLevel level) {
  static std::map<PlayerLevel, BotDistributionData> loaded;
  // The entry goes in before the file is read, so a failed read is kept as well and is neither
  // retried nor logged again. Map entries do not move, which keeps returned references valid as
  // more levels load.
  const auto [entry, isNew] = loaded.try_emplace(level);
  if (isNew) {
    const std::string path = fmt::format("Bot/BotDistribution_{0}", EnumName(level));
    if (!FromJson(Content::Read(path + ".json").value_or(""), entry->second)) Log::Error("Cannot read {}", path);
  }
  return entry->second;
}

NoteDistribution BotDistributionData::Evaluate(float skill) const {
  if (Anchors.empty()) return NoteDistribution::Default();
  // Sorts a copy, because the loaded data is shared and its anchors may come in any order.
  std::vector<SkillAnchor> anchors = Anchors;
  std::ranges::stable_sort(anchors, {}, &SkillAnchor::SkillLevel);
  if (skill <= anchors.front().SkillLevel) return anchors.front().Distribution;
  if (skill >= anchors.back().SkillLevel) return anchors.back().Distribution;

  // The two returns above guarantee an anchor on each side. The one below lies strictly under
  // `skill`, so the gap is never zero, even with duplicate levels. With anchors at 0.2 and 0.6, a
  // skill of 0.3 lies a quarter of the way up.
  const auto above = std::ranges::lower_bound(anchors, skill, {}, &SkillAnchor::SkillLevel);
  const SkillAnchor& below = *(above - 1);
  return NoteDistribution::Lerp(below.Distribution, above->Distribution,
                                InverseLerp(below.SkillLevel, above->SkillLevel, skill));
}

}  // namespace qv
