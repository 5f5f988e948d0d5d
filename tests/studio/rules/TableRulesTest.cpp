/*
 * Checks that spoiled game tables are reported by name. Each case pairs a piece of the expected
 * message with a function that damages one spot of an Audit. The loop gives every case a new Audit
 * and new Findings, applies the damage, runs all the rules and searches the problems for that
 * piece, so the findings of one case never mix with another's.
 */
#include "studio/rules/TableRules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Content.h"
#include "studio/rules/Audit.h"

namespace qv::studio {
namespace {

template <class Record>
void Remove(std::vector<Record>& records, auto member, const auto& id) {
  // Exactly one record has to go: an id that matches none gives 0 and a doubled one gives 2, and
  // either fails here. ASSERT_EQ returns from this helper only, so the rules still run for that
  // case.
  ASSERT_EQ(std::erase_if(records, [&](const Record& record) { return record.*member == id; }), 1U);
}

TEST(TableRules, NameTheRowThatIsMissingOrWrong) {
  const std::pair<const char*, void (*)(Audit&)> cases[] = {
      {"missing card Ovy_17_R1",
       [](Audit& a) { Remove(a.ConfigCharacterData.records, &CardCharacterData::cardID, "Ovy_17_R1"); }},
      {"ConfigCardGraphic lacks Ovy_02_C1",
       [](Audit& a) { Remove(a.ConfigCardGraphic.lsCardGraphicDatas, &CardGraphicData::cardID, "Ovy_02_C1"); }},
      {"missing song 177", [](Audit& a) { Remove(a.ConfigSongData.records, &SongPickData::id, 177); }},
      {"missing arena Arena 5", [](Audit& a) { Remove(a.ConfigArena.records, &ArenaData::arenaID, "Arena 5"); }},
      {"pack 5 of Arena 7 is missing",
       [](Audit& a) { a.ConfigPackGacha.lsArenaPackGachaDatas.back().lsPackGachaDatas.pop_back(); }},
      {"missing item PackPremium",
       [](Audit& a) { Remove(a.ConfigItem.lsItemGameDatas, &ItemGameData::id, "PackPremium"); }},
      {"ConfigDailyQuest lacks 11", [](Audit& a) { a.ConfigDailyQuest.records.pop_back(); }},
      {"ConfigAchievementGame lacks 21", [](Audit& a) { a.ConfigAchievementGame.records.pop_back(); }},
      {"offer FutureCard",
       [](Audit& a) { Remove(a.ConfigIAP.lsOfferIAPDatas, &OfferIAPData::offerIndex, OfferIndex::FutureCard); }},
      {"differ on the price", [](Audit& a) { a.ConfigIAP.lsIAPItemDatas[0].price += 1; }},
      {"IAPConfigs lacks", [](Audit& a) { a.IAPConfigs.NonConsumables.clear(); }},
      {"no bot plays", [](Audit& a) { a.ConfigBot.LsConfigBotDatas[0].lsBotByTrophyDatas.pop_back(); }},
      {"ticket_1 is part of",
       [](Audit& a) { a.ConfigIAP.lsAdTicketDatas.back().id = "com.kestrune.quavelo.ticket_10"; }},
      {"statIncrease of Ovy_07_C1",
       [](Audit& a) { a.ConfigCharacterData.records[0].statIncrease += "-vi:1;vo:1;da:1"; }},
      {"45 trophies lies outside Arena 1", [](Audit& a) { a.ConfigArenaReward.records[0].trophyUnlock = 45; }},
      {"config_league: leages", [](Audit& a) { a.remote["config_league"] = R"({"leages": []})"; }},
  };
  for (const auto& [problem, damage] : cases) {
    // Declared before the audit that fills it, so it outlives the audit.
    Findings findings;
    Audit audit({QUAVELO_SOURCE_DIR, Content::Root()}, findings);
    damage(audit);
    CheckAllRules(audit);
    // One matching problem is enough, as the same damage may break several rules. EXPECT lets the
    // remaining cases run after a failure.
    EXPECT_THAT(findings.problems, testing::Contains(testing::HasSubstr(problem)));
  }
}

}  // namespace
}  // namespace qv::studio
