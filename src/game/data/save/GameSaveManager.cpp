#include "game/data/save/GameSaveManager.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "game/data/GameVersion.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GroupText.h"
#include "game/data/save/SaveUpgrade.h"
#include "platform/Platform.h"
#include "platform/device/DeviceInfo.h"
#include "platform/files/Disk.h"
#include "platform/files/FileSet.h"
#include "platform/files/FileStore.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

constexpr std::string_view kVersionFile = "Version.txt";
constexpr std::string_view kGroupFileEnding = ".json";
constexpr std::string_view kUnreadableKey = "UnreadableSave";
constexpr std::string_view kListSeparator = ",";
/// Between tries while the save cannot be written, in real seconds.
constexpr double kRetrySeconds = 5;
/// Written and removed to learn whether the disk has room for the save.
constexpr std::string_view kProbeFile = "SaveData.probe";

FileStore& Files() { return Platform::Get().Files(); }

FileSet& SaveFiles() { return Files().Set(GameSaveManager::kFolder); }

std::string FileOf(std::string_view group) { return std::string(group).append(kGroupFileEnding); }

/// A bad value costs only its field. Text that is no JSON object changes nothing, and is not valid.
JsonResult ReadFields(const std::string& file, const std::optional<std::string>& text, ValueRef fields,
                      JsonReading reading = JsonReading::Lenient) {
  JsonResult result = ReadJson(text.value_or(""), fields, reading);
  for (const std::string& problem : result.problems) Log::Warning("{}: {}", file, problem);
  for (const std::string& path : result.nulls) Log::Warning("{}: {}: this null holds no element", file, path);
  return result;
}

bool IsSameText(std::string one, std::string other) {
  const auto isLineEnding = [](char c) { return c == '\r' || c == '\n'; };
  std::erase_if(one, isLineEnding);
  std::erase_if(other, isLineEnding);
  return one == other;
}

/// The game never lets a count fall below zero. Brings the group's counts into range, and tells whether they were.
/// Raises a count that the game never writes below nothing; false when it had to.
bool FitCount(int& count) {
  const bool isPossible = count >= 0;
  count = std::max(count, 0);
  return isPossible;
}

/// Each of them, without stopping at the first that does not fit.
bool FitCounts(std::initializer_list<int*> counts) {
  bool isPossible = true;
  for (int* count : counts) isPossible &= FitCount(*count);
  return isPossible;
}

bool FitToPossible(auto&) { return true; }
bool FitToPossible(CurrencyGroup& group) { return FitCounts({&group.Coin, &group.Gem, &group.AdTicket}); }
bool FitToPossible(InfoGroup& group) {
  return FitCounts({&group.perfectWinCount, &group.winCount, &group.loseCount, &group.totalMatchCount});
}
bool FitToPossible(PackGroup& group) {
  bool isPossible = true;
  for (int& count : group.lsPackNumbers) isPossible &= FitCount(count);
  return isPossible;
}
bool FitToPossible(QuestGroup& group) {
  bool isPossible = FitCounts({&group.levelSeasonalQuest, &group.progressLevelSeasonalQuest});
  for (const auto& quest : group.lsDailyQuestSaveDatas) {
    isPossible &= !quest || FitCounts({&quest->progress, &quest->target});
  }
  for (const auto& quest : group.lsSeasonalQuestSaveDatas) {
    isPossible &= !quest || FitCounts({&quest->progress, &quest->target});
  }
  return isPossible;
}
bool FitToPossible(GameplayGroup& group) {
  return FitCounts({&group.countSongStartGame, &group.countPlayGame, &group.pvpNumber, &group.pveNumber});
}
bool FitToPossible(OfferGroup& group) {
  return FitCounts({&group.progressAdsShop, &group.progressAdsTrail, &group.progressIAPTrail});
}
bool FitToPossible(OnboardingGroup& group) { return FitCount(group.currentPackIndex); }
bool FitToPossible(LeagueGroup& group) {
  const bool isPossible = group.numberPefect >= 0;
  group.numberPefect = std::max(group.numberPefect, 0.0);
  return isPossible;
}
/// A card has an id, and neither its level nor its copies go below nothing.
bool FitToPossible(CardGroup& group) {
  bool isPossible = FitCount(group.numberCardUnlock);
  const auto fitCard = [&](const std::shared_ptr<CharacterUnlockedData>& card) {
    if (!card) return false;
    isPossible &= FitCounts({&card->level, &card->flagCharacter});
    if (!card->idCard.empty()) return false;
    isPossible = false;
    return true;
  };
  std::erase_if(group.lsCharacterUnlockedDatas, fitCard);
  std::erase_if(group.dictCharacterUnlockedDatas, [&](const auto& entry) { return fitCard(entry.second); });
  return isPossible;
}

/// The field that a problem is about, when it is a whole field that did not fit, as against a bad element in its list.
std::string_view UnfitField(std::string_view problem) {
  const std::string_view path = problem.substr(0, problem.find(':'));
  return Contains(path, ".") ? std::string_view() : path;
}

/// Gives each field that did not fit its value in the last good copy. True when that made good every problem.
bool TakeLastGood(const std::string& file, const JsonResult& result, ValueRef group) {
  const std::string text = SaveFiles().LastGood(file).value_or("");
  // Its members are written out again to be read, which a hostile depth would not survive.
  if (!IsWithinJsonDepth(text)) return false;
  const nlohmann::json good = nlohmann::json::parse(text, nullptr, false);
  if (!good.is_object()) return false;
  FieldList fields;
  group.type->listFields(group.address, fields);
  size_t madeGood = 0;
  for (const Field& field : fields) {
    const auto isAbout = [&](std::string_view problem) { return EqualsIgnoreCase(UnfitField(problem), field.name); };
    const auto member = good.find(std::string(field.name));
    if (member == good.end() || std::ranges::none_of(result.problems, isAbout)) continue;
    const bool isTaken = ReadJson(member->dump(), field.value).problems.empty();
    if (isTaken) madeGood += std::ranges::count_if(result.problems, isAbout);
  }
  return madeGood == result.problems.size();
}

void KeepAside(const std::string& file, const std::optional<std::string>& text) {
  // Copied where possible: were the game to stop with the file missing, its group would start afresh.
  const std::string name = fmt::format("{}/{}", GameSaveManager::kFolder, file);
  if (text) {
    Files().Replace(name + ".bad", *text);
  } else {
    Files().KeepAside(name);
  }
}

struct LoadedGroup {
  /// What the file should hold.
  std::string text;
  /// Something in it could not be read, and is as in a new save.
  bool isReset = false;
  /// Where it was taken from, when not from the folder: an index in the set's `Copies()`.
  std::optional<size_t> copy;
};

/// How many of the group's fields the object holds, and how many it lacks.
struct Holding {
  size_t held = 0;
  size_t lacked = 0;
};

Holding FieldsHeld(const std::optional<std::string>& text, ValueRef group) {
  const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!json.is_object()) return {};
  FieldList fields;
  group.type->listFields(group.address, fields);
  Holding holding;
  for (const Field& field : fields) {
    const bool isHeld = std::ranges::any_of(
        json.items(), [&](const auto& member) { return EqualsIgnoreCase(field.name, member.key()); });
    ++(isHeld ? holding.held : holding.lacked);
  }
  return holding;
}

/// An object that holds none of the group's fields was not written by the game, which writes them all.
bool HoldsNoField(const std::optional<std::string>& text, ValueRef group) {
  const Holding holding = FieldsHeld(text, group);
  return holding.held == 0 && holding.lacked > 0;
}

void DropNulls(nlohmann::json& json) {
  if (!json.is_structured()) return;
  if (json.is_array()) json.erase(std::remove(json.begin(), json.end(), nullptr), json.end());
  for (nlohmann::json& child : json) DropNulls(child);
}

/// Empties each element of a list or map that did not read whole, rather than keep a part of it.
std::string WithoutBadElements(const std::string& text, const JsonResult& result) {
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  for (std::string_view problem : result.problems) {
    const std::vector<std::string> steps = Split(problem.substr(0, problem.find(':')), '.');
    if (steps.size() < 2 || !json.contains(steps[0])) continue;
    nlohmann::json& container = json[steps[0]];
    if (container.is_object() && container.contains(steps[1])) container[steps[1]] = nullptr;
    size_t index = 0;
    const auto [end, error] = std::from_chars(steps[1].data(), steps[1].data() + steps[1].size(), index);
    if (container.is_array() && error == std::errc() && index < container.size()) container[index] = nullptr;
  }
  return json.dump();
}

/// The game writes no list element that holds nothing.
template <class Group>
void DropEmptyElements(Group& group) {
  nlohmann::json json = nlohmann::json::parse(WriteJson(ValueRef::Of(group), JsonStyle::Compact));
  DropNulls(json);
  group = Group();
  ReadJson(json.dump(), ValueRef::Of(group));
}

/// Fills the group from `text` only when all of it can be read: every part of it fits, it holds something of the
/// group, all of it when it is of this version, and no value is one that the game never writes.
template <class Group>
bool ReadWhole(const std::string& file, const std::optional<std::string>& text, Group& group, bool isOfThisVersion) {
  Group read;
  // What this version wrote is read as it wrote it; an older one's values may be of another kind.
  const JsonResult result =
      ReadFields(file, text, ValueRef::Of(read), isOfThisVersion ? JsonReading::Strict : JsonReading::Lenient);
  const bool isWhole = result && result.problems.empty() && result.nulls.empty() && FitToPossible(read);
  const Holding holding = FieldsHeld(text, ValueRef::Of(read));
  if (!isWhole || holding.held == 0 || (isOfThisVersion && holding.lacked > 0)) return false;
  group = std::move(read);
  return true;
}

/// Fills the group from its file when that reads whole, else from the newest copy that does, and keeps a damaged file
/// aside. Only when no copy reads is what can be read of the file kept and the rest said. A missing file that has a
/// copy was lost; one with none is said when `isExpected`, as the save is of this version, which has every group and
/// writes every field of it.
template <class Group>
LoadedGroup LoadGroup(const std::string& file, Group& group, bool isExpected) {
  FileSet& set = SaveFiles();
  const bool isPresent = set.Has(file);
  const std::optional<std::string> text = isPresent ? set.Read(file) : std::nullopt;
  if (isPresent && ReadWhole(file, text, group, isExpected)) return {*text};
  if (isPresent) KeepAside(file, text);
  const std::vector<FileSet::Copy>& copies = set.Copies();
  for (size_t index = 0; index < copies.size(); ++index) {
    const auto copy = copies[index].files.find(file);
    if (copy != copies[index].files.end() && ReadWhole(file, copy->second, group, isExpected)) {
      return {WriteJson(ValueRef::Of(group), JsonStyle::Indented), false, index};
    }
  }
  const std::optional<std::string> lastGood = set.LastGood(file);
  if (!isPresent && !lastGood) return {WriteJson(ValueRef::Of(group), JsonStyle::Indented), isExpected};

  const JsonResult fromFile = isPresent ? ReadFields(file, text, ValueRef::Of(group)) : JsonResult();
  if (fromFile && !HoldsNoField(text, ValueRef::Of(group))) {
    group = Group();
    TakeLastGood(file, ReadFields(file, WithoutBadElements(*text, fromFile), ValueRef::Of(group)), ValueRef::Of(group));
  } else {
    // What a copy holds that can be read.
    group = Group();
    ReadFields(file, lastGood, ValueRef::Of(group));
  }
  FitToPossible(group);
  DropEmptyElements(group);
  return {WriteJson(ValueRef::Of(group), JsonStyle::Indented), true};
}

/// The save's version: its file, else the newest copy's. A file that cannot be read is kept aside.
std::optional<std::string> LoadVersion() {
  FileSet& set = SaveFiles();
  if (set.Has(kVersionFile)) {
    if (std::optional<std::string> text = set.Read(kVersionFile)) return text;
    KeepAside(std::string(kVersionFile), std::nullopt);
  }
  return set.LastGood(kVersionFile);
}

/// For each group taken from a copy, the groups read from the folder that the copy holds otherwise: the copy is of
/// another moment, and mixing the two would keep, say, a pack's cards with the gems paid for it. Those groups are taken
/// back to the copy's moment with it; a copy of no known moment is of none, and what was taken from it is said.
std::map<std::string, size_t> Unmix(std::map<std::string, LoadedGroup>& loaded) {
  const std::vector<FileSet::Copy>& copies = SaveFiles().Copies();
  std::map<std::string, size_t> rollBacks;
  for (auto& [file, group] : loaded) {
    if (!group.copy || group.isReset) continue;
    const FileSet::Copy& copy = copies.at(*group.copy);
    bool isMixed = false;
    for (const auto& [other, fromFolder] : loaded) {
      const auto copied = copy.files.find(other);
      if (fromFolder.copy || fromFolder.isReset || copied == copy.files.end()) continue;
      if (IsSameText(copied->second, fromFolder.text)) continue;
      isMixed = true;
      if (copy.change != 0 && !rollBacks.contains(other)) rollBacks[other] = *group.copy;
    }
    if (isMixed && copy.change == 0) {
      Log::Warning("{} was taken from a copy older than the other files", file);
      group.isReset = true;
    }
  }
  return rollBacks;
}

/// Whether the version is one before this, as "1.2.10" is before "1.10", and "1.0" is "1.0.0": a text of no version
/// is not.
bool IsOlderVersion(std::string_view version) {
  const auto numbers = [](std::string_view text) {
    std::vector<int> parts;
    for (const std::string& part : Split(text, '.')) {
      const std::optional<int> number = ParseInt(part);
      if (!number || *number < 0) return std::vector<int>();
      parts.push_back(*number);
    }
    return parts;
  };
  std::vector<int> given = numbers(version);
  std::vector<int> current = numbers(kGameVersion);
  if (given.empty()) return false;
  const size_t length = std::max(given.size(), current.size());
  given.resize(length);
  current.resize(length);
  return given < current;
}

/// The groups that the player has yet to be told of, kept in the settings so that quitting first does not lose them.
void NoteUnreadable(const std::vector<std::string>& groups) {
  std::vector<std::string>& unreadable = GameSaveManager::unreadable;
  unreadable = Split(Platform::Get().Settings().GetString(kUnreadableKey), kListSeparator[0]);
  std::erase(unreadable, "");
  for (const std::string& group : groups) {
    Log::Warning("Some of {}{} could not be read, and is as in a new save", group, kGroupFileEnding);
    if (std::ranges::find(unreadable, group) == unreadable.end()) unreadable.push_back(group);
  }
  if (!groups.empty()) Platform::Get().Settings().SetString(kUnreadableKey, Join(unreadable, kListSeparator));
}

/// Valid until the next call.
FileViews TextsOf(GameSave& save) {
  static std::map<std::string_view, GroupText> groupTexts;
  FileViews texts;
  save.GroupFieldsByHeader([&](const char* name, auto& group) { texts[FileOf(name)] = groupTexts[name].Of(group); });
  if (!save.Version.empty()) texts.emplace(kVersionFile, save.Version);
  return texts;
}

void LogWritten(const std::vector<std::string>& files, const std::string& version) {
  for (std::string_view file : files) {
    if (file == kVersionFile) continue;
    file.remove_suffix(kGroupFileEnding.size());
    Log::Info("💾 Saved updated group: {}", file);
  }
  if (files.empty()) {
    Log::Info("⚙️ No changes detected — skipped writing files");
  } else {
    Log::Info("✅ GameSave updated (v{})", version);
  }
}

std::string_view CauseOf(WriteFault fault) {
  switch (fault) {
    case WriteFault::None:
      break;
    case WriteFault::ReadOnly:
      return "the folder is read-only";
    case WriteFault::DiskFull:
      return "the disk is full";
    case WriteFault::InTheWay:
      return "a file or folder stands in its way";
    case WriteFault::Other:
      return "the disk refused it";
  }
  return "";
}

/// Says each new cause once, and when it has gone.
void NoteOutcome(WriteFault fault) {
  const WriteFault before = std::exchange(GameSaveManager::trouble, fault);
  if (fault == before) return;
  const std::string folder = Files().PathOf(GameSaveManager::kFolder);
  if (fault == WriteFault::None) {
    Log::Info("💾 The save is written again, in {}", folder);
  } else {
    Log::Error("The save cannot be written to {}: {}; it is kept in memory and tried again", folder, CauseOf(fault));
  }
}

/// Why the settings were not written, as they share the folder.
WriteFault WriteSettings() {
  Disk::ClearError();
  if (Platform::Get().Settings().WritePending()) return WriteFault::None;
  const WriteFault fault = FaultOf(Disk::LastError());
  return fault == WriteFault::None ? WriteFault::Other : fault;
}

Deadline& NextTry() {
  static Deadline next;
  return next;
}

GameSave LoadOrCreate() {
  // With the folder gone, its copies still hold the player.
  if (SaveFiles().Exists() || !SaveFiles().Copies().empty()) return GameSaveManager::LoadGame();
  GameSave save;
  if (Files().Exists(GameSaveManager::kOldFile)) {
    Log::Info("🧩 Migrating old GameSave.json → multi-file SaveData");
    save = GameSaveManager::LoadOldGameSave();
  } else {
    Log::Info("🆕 Creating new GameSave");
  }
  GameSaveManager::SaveGame(save);
  return save;
}

}  // namespace

void GameSaveManager::Initialize(const Action& callback) {
  CurrentSave = std::make_unique<GameSave>(LoadOrMigrate());
  CurrentSave->Init(kGameVersion);
  if (!callback) return;
  initDone = true;
  callback();
}

bool GameSaveManager::Save() { return CurrentSave && SaveGame(*CurrentSave); }

bool GameSaveManager::SaveNow() {
  if (!Save()) return false;
  size_t size = 0;
  for (const auto& [name, text] : TextsOf(*CurrentSave)) size += text.size();
  Disk::ClearError();
  // Not zeros, which a compressing file system would not store.
  if (Files().Replace(kProbeFile, std::string(size, '~')) && Files().Remove(kProbeFile)) return true;
  Files().Remove(kProbeFile);
  const WriteFault fault = FaultOf(Disk::LastError());
  NoteOutcome(fault == WriteFault::None ? WriteFault::Other : fault);
  return false;
}

void GameSaveManager::Unload() {
  CurrentSave.reset();
  initDone = false;
  unreadable.clear();
  trouble = WriteFault::None;
  isFoundOnDisk = false;
}

void GameSaveManager::Update() {
  // With the proof, as a save in which nothing changed writes nothing.
  if (trouble != WriteFault::None && NextTry().HasPassed()) SaveNow();
}

uint64_t GameSaveManager::SavedChange() { return SaveFiles().LastChange(); }

bool GameSaveManager::IsDurable(uint64_t change) { return SaveFiles().IsDurable(change); }

void GameSaveManager::ForgetUnreadable() {
  unreadable.clear();
  Platform::Get().Settings().SetString(kUnreadableKey, "");
}

void GameSaveManager::DeleteAllSaveFiles() {
  // Its copies go too, or the next launch would take the player back from them.
  const bool isThere = SaveFiles().Exists();
  if (SaveFiles().Remove() && isThere) Log::Info("🗑️ Deleted all save files in SaveData folder.");
  if (Files().Exists(kOldFile) && Files().Remove(kOldFile)) Log::Info("🧹 Deleted old GameSave.json file.");
}

void GameSaveManager::ResetPlayer() {
  DeleteAllSaveFiles();
  SettingsStore& settings = Platform::Get().Settings();
  settings.DeleteAll();
  Platform::Get().Device().RenewId(settings);
  unreadable.clear();
  isFoundOnDisk = false;
  // In place, as the screens hold it.
  *CurrentSave = GameSave();
  CurrentSave->Init(kGameVersion);
  Save();
}

GameSave GameSaveManager::LoadOrMigrate() {
  GameSave save = LoadOrCreate();
  if (save.Version.empty() || save.Version == kGameVersion) return save;

  Log::Info(" Auto-upgrading save from {} → {}", save.Version, kGameVersion);
  if (Contains(save.Version, kVersionToRepair)) RevertDataAfterUpgrade(save);
  GameSave upgraded = AutoUpgrade(save);
  SaveGame(upgraded);
  return upgraded;
}

GameSave GameSaveManager::LoadGame() {
  GameSave save;
  const FileSet& set = SaveFiles();
  const std::optional<std::string> version = LoadVersion();
  isFoundOnDisk = false;
  save.GroupFieldsByHeader(
      [&](const char* name, auto&) { isFoundOnDisk |= set.Has(FileOf(name)) || set.LastGood(FileOf(name)); });
  // This version has every group, so a played save of it that lacks one has lost it; so has one whose version is lost
  // with it, or is newer.
  const bool isWhole = isFoundOnDisk && !(version && IsOlderVersion(Trim(*version)));
  std::map<std::string, LoadedGroup> loaded;
  save.GroupFieldsByHeader(
      [&](const char* name, auto& group) { loaded[FileOf(name)] = LoadGroup(FileOf(name), group, isWhole); });
  const std::map<std::string, size_t> rollBacks = Unmix(loaded);
  save.GroupFieldsByHeader([&](const char* name, auto& group) {
    const auto rollBack = rollBacks.find(FileOf(name));
    if (rollBack == rollBacks.end()) return;
    const std::string& text = set.Copies().at(rollBack->second).files.at(rollBack->first);
    if (ReadWhole(rollBack->first, text, group, isWhole)) {
      Log::Warning("{} is taken back to the moment of the copy that another group was taken from", rollBack->first);
      loaded[rollBack->first] = {text, false, rollBack->second};
    } else {
      loaded[rollBack->first].isReset = true;
    }
  });

  FileTexts texts;
  std::vector<std::string> reset;
  save.GroupFieldsByHeader([&](const char* name, auto&) {
    LoadedGroup& group = loaded[FileOf(name)];
    texts[FileOf(name)] = std::move(group.text);
    if (group.isReset) reset.emplace_back(name);
  });
  NoteUnreadable(reset);
  if (version) texts.emplace(kVersionFile, *version);
  save.Version = version ? Trim(*version) : kGameVersion;

  // What could not be taken back stays in the copies, which what is written now would replace.
  if (!reset.empty() && !set.Copies().empty() && SaveFiles().SetCopiesAside()) {
    Log::Warning("The save's copies are kept aside, as some of them could not be read");
  }
  // Mends what was torn or damaged, and makes what was read the copy to fall back on.
  const bool isWritten = SaveFiles().Replace({texts.begin(), texts.end()}).has_value();
  NoteOutcome(isWritten ? WriteFault::None : SaveFiles().LastFault());
  return save;
}

GameSave GameSaveManager::LoadOldGameSave() {
  GameSave save;
  const JsonResult result = FromJson(Files().Read(kOldFile).value_or(""), save);
  for (const std::string& problem : result.problems) Log::Warning("⚠️ Error loading old save: {}", problem);
  isFoundOnDisk = result.isValid;
  return save;
}

bool GameSaveManager::SaveGame(GameSave& save) {
  // A launch count that never reached the disk would have the next launch wipe what is saved here.
  const WriteFault settingsFault = WriteSettings();
  const std::optional<std::vector<std::string>> written = SaveFiles().Replace(TextsOf(save));
  NoteOutcome(written ? settingsFault : SaveFiles().LastFault());
  NextTry() = Deadline(kRetrySeconds, TimeBase::Real);
  if (!written) return false;
  LogWritten(*written, save.Version);
  return settingsFault == WriteFault::None;
}

}  // namespace qv
