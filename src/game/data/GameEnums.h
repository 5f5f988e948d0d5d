/*
 * Names the fixed choices of the game's data: rarities, song types, tabs, offers, leagues, and the
 * goals of quests and achievements.
 */
#pragma once

// The save stores these by number, so members are never reordered.

namespace qv {

// `Reward::Rarity` casts a position in its id table to this type, so the order here must match
// that table.
enum class CharacterRarity { Common, Rare, Epic, Legendary };

enum class SongType { Normal, Hard, Extreme };

enum class DeviceTier { Low, Medium, High };

enum class TabIndex { ShopTab, SongTab, HomeTab, CardTab, BattleTab };

enum class OfferType { Trail, HeadStart, MegaSale, StarterPack, SpecialOffer, FutureCard };

enum class TrailOfferType { AdsTrail, HybridTrail, IAPTrail };

enum class LeagueIndex { Bronze, Silver, Gold, Platinum };

// Counts from 1, so 0 is no daily quest.
enum class DailyQuestIndex {
  WatchAds = 1,
  PickupCoin,
  SpendCoin,
  OpenPack,
  UpgradeCard,
  PerfectNotes,
  GreateNotes,
  PlayPVP,
  PlayPVE,
  WinPVP,
  AboveARank,
};

// Shares names with the daily list but not numbers: `OpenPack` is 4 there and 5 here, as
// `SpendGem` comes before it. Never cast between the two.
enum class SeasonalQuestIndex {
  WatchAds = 1,
  PickupCoin,
  SpendCoin,
  SpendGem,
  OpenPack,
  NewChar,
  UpgradeCard,
  PerfectNotes,
  GreateNotes,
  PlayPVP,
  PlayPVE,
  WinPVP,
  AboveARank,
  ReachPoint,
  Trophy,
};

enum class AchievementGameIndex {
  WinPVP = 1,
  CompleteMission,
  CollectCard,
  OwnCard,
  UnlockSong,
  PickupCoin,
  CollectGem,
  PerfectNotes,
  GreateNotes,
  OpenStandardPack,
  OpenPremiumPack,
  OpenUltimatePack,
  WatchAds,
  AboveSSRank,
  ReachPoint,
  Trophy,
  MaxLevelCard,
  UpgradeCard,
  ReachTalent,
  SpendCoin,
  LevelSeasonal,
};

}  // namespace qv
