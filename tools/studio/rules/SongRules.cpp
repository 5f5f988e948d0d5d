/*
 * Checks the songs and what refers to them: albums, remote lists, bundles, streaks, bots and
 * colours. CheckSongRules runs the groups in turn on one Audit, which is their only shared state.
 * Most references end in NeedSong, which finds a song by its id as text and gives back a null when
 * there is none, so the callers test its result before they look at the song. Lists that the game
 * reads by position are also held to their order.
 */
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/Lists.h"
#include "engine/core/Strings.h"
#include "game/data/remote/Keys.h"
#include "game/data/remote/RemoteRecords.h"
#include "game/data/tables/Lookup.h"
#include "studio/rules/Audit.h"
#include "studio/rules/TableRules.h"

namespace qv::studio {
namespace {

constexpr int kMaxScore = 50000;
constexpr int kMedalMarks = 5;
/// What a flawless run earns before the bonuses at the stages' ends.
constexpr float kFlawlessShare = 0.8F;
// CheckBots takes a range that reaches this far as having no upper end.
constexpr float kBeyondAnyTrophies = 1e6;

// Trim rejects a space at either end, while spaces inside are fine: "Song 2" passes, "Song 2 " and
// "Song-2" do not. The character is taken as unsigned because std::isalnum is undefined for
// negative values.
bool IsFileSafe(std::string_view name) {
  return !name.empty() && Trim(name) == name &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == ' '; });
}

void CheckCatalogue(Audit& audit) {
  const auto& songs = audit.ConfigSongData.records;
  audit.RequireDistinct(Column(songs, &SongPickData::id), "ConfigSongData");
  audit.RequireDistinct(Column(songs, &SongPickData::songName), "ConfigSongData");
  for (const auto& song : songs) {
    audit.Require(IsFileSafe(song.songName) && song.spriteSong == song.songName,
                  "song {} and its cover need one name of letters, digits and spaces", song.id);
    // Equality with the floor leaves only whole numbers: 120 passes, 120.5 fails.
    audit.Require(song.bpm > 0 && song.bpm == std::floor(song.bpm), "song {} needs a whole bpm", song.id);
    audit.Require(FindBy(audit.ConfigGenre.lsGenreDatas, &GenreData::name, song.genre),
                  "song {} names the missing genre {}", song.id, song.genre);
  }
  for (const auto& album : audit.ConfigAlbum.lsAlbumDatas) {
    for (const int id : album.lsSongItems) audit.NeedSong(std::to_string(id), album.nameAlbum);
  }
}

// Takes ids separated by commas, as the remote configs hold them. With isShown false the rule
// turns round, and each song must be hidden.
void NeedSongs(Audit& audit, std::string_view list, std::string_view user, bool isShown = true) {
  for (const auto& id : Split(list, ',')) {
    const auto* song = audit.NeedSong(id, user);
    audit.Require(!song || song->isShow == isShown, "song {} of {} must have isShow {}", id, user, isShown);
  }
}

void CheckRemoteLists(Audit& audit) {
  for (const char* key : {Keys::ConfigArenaSong, Keys::ConfigArenaSongPaid}) {
    const auto arenas = audit.Remote<ConfigArenaSong>(key).arenaSongs;
    // The ids must match in order and number, not just as a set.
    audit.Require(Column(arenas, &ArenaSongData::id) == Column(audit.ConfigArena.records, &ArenaData::arenaID),
                  "{} must list the arenas of ConfigArena", key);
    for (const auto& arena : arenas) NeedSongs(audit, arena.songUnlock, key);
  }
  for (const char* key :
       {Keys::ConfigStartSong, Keys::ConfigStartSongPaid, Keys::ConfigSoloSong, Keys::ConfigSoloSongPaid})
    NeedSongs(audit, audit.remote[key], key);
  for (const char* key : {Keys::ConfigNewSong, Keys::ConfigNewSongPaid}) {
    const auto news = audit.Remote<ConfigNewSong>(key);
    // Both platforms' lists are joined by a comma, so one call splits and checks them together.
    NeedSongs(audit, news.androidSongs + "," + news.iosSongs, key);
  }
  for (const char* key : {Keys::ConfigTutorialSong, Keys::ConfigTutorialSongPaid})
    NeedSongs(audit, audit.remote[key], key, /*isShown=*/false);
  // Compares the whole remote text, so it must be a single id: 7 matches "7", but not "7,8" or "
  // 7".
  audit.Require(std::to_string(audit.ConfigDefault.idTutorialSongID) == audit.remote[Keys::ConfigTutorialSong],
                "idTutorialSongID must be the song of {}", Keys::ConfigTutorialSong);

  // The tutorial's bundle has a key of its own; adding it to the others puts it under the same
  // naming rule.
  auto bundles = audit.Remote<ConfigSongBundle>(Keys::ConfigSongBundle).songs;
  bundles.push_back(audit.Remote<SongBundleData>(Keys::ConfigTutorialSongBundle));
  for (const auto& bundle : bundles) {
    const auto* song = audit.NeedSong(std::to_string(bundle.id), "a bundle");
    // Song 12 called Moon needs a bundle named "12. Moon", so renaming a song means renaming its
    // bundle.
    audit.Require(!song || bundle.nameBundle == fmt::format("{}. {}", song->id, song->songName),
                  "the bundle {} is not named after its song", bundle.nameBundle);
  }
}

void CheckStreaks(Audit& audit) {
  const auto& streaks = audit.ConfigStreak.lsConfigStreakDatas;
  audit.Require(!streaks.empty() && !audit.ConfigStreak.lsConfigStreakComboDatas.empty(),
                "ConfigStreak has an empty list");
  for (int position = 0; position < Count(streaks); ++position) {
    const auto& streak = streaks[position];
    const auto& marks = streak.lsPercentStreakBars;
    const std::string_view type = EnumName(streak.songType);
    // The enum's value must equal the entry's position, so a new song type needs its streak at the
    // matching place.
    audit.Require(static_cast<int>(streak.songType) == position, "the streak of {} is out of order", type);
    audit.Require(streak.maxScore == kMaxScore, "maxScore of {} must be the {} that song cells print", type, kMaxScore);
    audit.Require(streak.lsPerfectCountPerStreak == std::vector{10, 20, 30},
                  "the streak levels of {} must be 10, 20, 30", type);
    // The count is tested first, which keeps front() and back() off an empty list. Equal
    // neighbours count as sorted: 0, 0.2, 0.4, 0.4, 0.75 passes, while a last mark of 0.9 is out
    // of reach.
    audit.Require(Count(marks) == kMedalMarks && marks.front() == 0 && std::ranges::is_sorted(marks) &&
                      marks.back() <= kFlawlessShare,
                  "the medal marks of {} must rise from 0 to within reach", type);
  }
}

void CheckBots(Audit& audit) {
  const std::string& wanted = audit.remote[Keys::ConfigBot];
  const auto* set =
      FindFirst(audit.ConfigBot.LsConfigBotDatas, [&](const auto& bots) { return Contains(bots.id, wanted); });
  if (!audit.Require(set, "ConfigBot lacks the set {}", wanted)) return;
  // The lowest trophy count that no bot has covered yet. Ranges of 0 to 99 and 100 to 199 move it
  // to 100 and then 200; had the second begun at 101, 100 would be reported. The bots must
  // therefore be listed from low to high, though ranges may overlap.
  float uncovered = 0;
  for (const auto& bot : set->lsBotByTrophyDatas) {
    audit.Require(bot.trophyRange.x <= uncovered, "no bot plays at {} trophies", uncovered);
    audit.Require(Count(bot.lsBotByStageDatas) >= audit.ConfigDefault.maxStage,
                  "the bot from {} trophies lacks a stage", bot.trophyRange.x);
    uncovered = bot.trophyRange.y + 1;
  }
  // The last range must run on far enough, or players above it would meet no bot. An empty set
  // fails here too, with 0 still uncovered.
  audit.Require(uncovered >= kBeyondAnyTrophies, "no bot plays at {} trophies", uncovered);
}

void CheckLooks(Audit& audit) {
  const auto& colours = audit.ConfigColor;
  const auto isComplete = [](const NodeColor& theme) {
    return !theme.lsTextureNotes.empty() && !theme.colorBgs.empty();
  };
  for (const auto* themes : {&colours.lsNodeColors, &colours.lsNodeColorXmas}) {
    audit.Require(!themes->empty() && std::ranges::all_of(*themes, isComplete), "ConfigColor has an empty list");
  }
  audit.Require(colours.lsBGStages.size() == audit.ConfigArena.records.size(), "lsBGStages needs one for each arena");
  audit.Require(!audit.ConfigAnimationGameplay.lsTemplateAnimationBeats.empty(), "ConfigAnimationGameplay is empty");
}

}  // namespace

void CheckSongRules(Audit& audit) {
  CheckCatalogue(audit);
  CheckRemoteLists(audit);
  CheckStreaks(audit);
  CheckBots(audit);
  CheckLooks(audit);
}

}  // namespace qv::studio
