/*
 * Gathers the game's tables into one struct so that a table can be found by name at run time.
 * `Validate` in TableMaker.cpp makes a `Tables`, lists its fields, looks for the one whose name
 * equals the file's stem, and reads the JSON over that member. The member names are therefore
 * lookup keys, and renaming one changes which file it checks. A new table needs its header, a
 * member and an entry in `QV_FIELDS`.
 */
#pragma once

#include "game/data/tables/ConfigAchievement.h"
#include "game/data/tables/ConfigAchievementGame.h"
#include "game/data/tables/ConfigAlbum.h"
#include "game/data/tables/ConfigAnimationGameplay.h"
#include "game/data/tables/ConfigArena.h"
#include "game/data/tables/ConfigArenaReward.h"
#include "game/data/tables/ConfigArtist.h"
#include "game/data/tables/ConfigAttributeSkill.h"
#include "game/data/tables/ConfigBandData.h"
#include "game/data/tables/ConfigBonusMultiplier.h"
#include "game/data/tables/ConfigBot.h"
#include "game/data/tables/ConfigCardGraphic.h"
#include "game/data/tables/ConfigCardUpgrade.h"
#include "game/data/tables/ConfigCharacterData.h"
#include "game/data/tables/ConfigCharacterModel.h"
#include "game/data/tables/ConfigColor.h"
#include "game/data/tables/ConfigDailyQuest.h"
#include "game/data/tables/ConfigDefault.h"
#include "game/data/tables/ConfigGenre.h"
#include "game/data/tables/ConfigIAP.h"
#include "game/data/tables/ConfigItem.h"
#include "game/data/tables/ConfigMegaSale.h"
#include "game/data/tables/ConfigPackGacha.h"
#include "game/data/tables/ConfigRarity.h"
#include "game/data/tables/ConfigResult.h"
#include "game/data/tables/ConfigRevive.h"
#include "game/data/tables/ConfigSeasonalQuest.h"
#include "game/data/tables/ConfigShopCoin.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/data/tables/ConfigSoundNote.h"
#include "game/data/tables/ConfigStage.h"
#include "game/data/tables/ConfigStreak.h"
#include "game/data/tables/ConfigTips.h"
#include "game/data/tables/ConfigTrailOffer.h"
#include "game/data/tables/IAPConfigs.h"
#include "game/data/utilities/League.h"

namespace qv::studio {

/// A copy of every table, each named like its file.
struct Tables {
  // The type is written with `qv::` because the member has the same name: inside the struct the
  // plain name would come to mean the member, which C++ does not allow after it has been used as
  // the type.
  qv::ConfigAchievement ConfigAchievement;
  qv::ConfigAchievementGame ConfigAchievementGame;
  qv::ConfigAlbum ConfigAlbum;
  qv::ConfigAnimationGameplay ConfigAnimationGameplay;
  qv::ConfigArena ConfigArena;
  qv::ConfigArenaReward ConfigArenaReward;
  qv::ConfigArtist ConfigArtist;
  qv::ConfigAttributeSkill ConfigAttributeSkill;
  qv::ConfigBandData ConfigBandData;
  qv::ConfigBonusMultiplier ConfigBonusMultiplier;
  qv::ConfigBot ConfigBot;
  qv::ConfigCardGraphic ConfigCardGraphic;
  qv::ConfigCardUpgrade ConfigCardUpgrade;
  qv::ConfigCharacterData ConfigCharacterData;
  qv::ConfigCharacterModel ConfigCharacterModel;
  qv::ConfigColor ConfigColor;
  qv::ConfigDailyQuest ConfigDailyQuest;
  qv::ConfigDefault ConfigDefault;
  qv::ConfigGenre ConfigGenre;
  qv::ConfigIAP ConfigIAP;
  qv::ConfigItem ConfigItem;
  qv::ConfigMegaSale ConfigMegaSale;
  qv::ConfigPackGacha ConfigPackGacha;
  qv::ConfigRarity ConfigRarity;
  qv::ConfigResult ConfigResult;
  qv::ConfigRevive ConfigRevive;
  qv::ConfigSeasonalQuest ConfigSeasonalQuest;
  qv::ConfigShopCoin ConfigShopCoin;
  qv::ConfigSongData ConfigSongData;
  qv::ConfigSoundNote ConfigSoundNote;
  qv::ConfigStage ConfigStage;
  qv::ConfigStreak ConfigStreak;
  qv::ConfigTips ConfigTips;
  qv::ConfigTrailOffer ConfigTrailOffer;
  qv::IAPConfigs IAPConfigs;
  // For this and `Leagues` the file's name differs from the type's, so the member takes the
  // file's: `Leagues.json` is read as a `LeagueJsonData`.
  LeaderBoardList LeaderBoard;
  LeagueJsonData Leagues;
  // Only members listed here can be found by name. Were `ConfigStage` left out, its file would be
  // refused as a table the game lacks; were `Leagues` left out, its file would still pass, but
  // checked only for being JSON, as its name does not start with `Config`.
  QV_FIELDS(ConfigAchievement, ConfigAchievementGame, ConfigAlbum, ConfigAnimationGameplay, ConfigArena,
            ConfigArenaReward, ConfigArtist, ConfigAttributeSkill, ConfigBandData, ConfigBonusMultiplier, ConfigBot,
            ConfigCardGraphic, ConfigCardUpgrade, ConfigCharacterData, ConfigCharacterModel, ConfigColor,
            ConfigDailyQuest, ConfigDefault, ConfigGenre, ConfigIAP, ConfigItem, ConfigMegaSale, ConfigPackGacha,
            ConfigRarity, ConfigResult, ConfigRevive, ConfigSeasonalQuest, ConfigShopCoin, ConfigSongData,
            ConfigSoundNote, ConfigStage, ConfigStreak, ConfigTips, ConfigTrailOffer, IAPConfigs, LeaderBoard, Leagues)
};

}  // namespace qv::studio
