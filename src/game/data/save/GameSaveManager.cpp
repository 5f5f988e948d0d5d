#include "game/data/save/GameSaveManager.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Time.h"
#include "game/data/GameVersion.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GroupText.h"
#include "game/data/save/SaveUpgrade.h"
#include "platform/Platform.h"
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
JsonResult ReadFields(const std::string& file, const std::optional<std::string>& text, ValueRef fields) {
  JsonResult result = ReadJson(text.value_or(""), fields);
  for (const std::string& problem : result.problems) Log::Warning("{}: {}", file, problem);
  return result;
}

/// The field that a problem is about, when it is a whole field that did not fit, as against a bad element in its list.
std::string_view UnfitField(std::string_view problem) {
  const std::string_view path = problem.substr(0, problem.find(':'));
  return Contains(path, ".") ? std::string_view() : path;
}

/// Gives each field that did not fit its value in the last good copy. True when that made good every problem.
bool TakeLastGood(const std::string& file, const JsonResult& result, ValueRef group) {
  const nlohmann::json good = nlohmann::json::parse(SaveFiles().LastGood(file).value_or(""), nullptr, false);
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
};

/// An object that holds none of the group's fields was not written by the game, which writes them all.
bool HoldsNoField(const std::optional<std::string>& text, ValueRef group) {
  const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
  if (!json.is_object()) return false;
  FieldList fields;
  group.type->listFields(group.address, fields);
  return std::ranges::none_of(json.items(), [&](const auto& member) {
    return std::ranges::any_of(fields, [&](const Field& field) { return EqualsIgnoreCase(field.name, member.key()); });
  });
}

/// Fills the group from the last good copy of its file; reset when there is none whole.
LoadedGroup LoadLastGood(const std::string& file, ValueRef group) {
  const std::optional<std::string> lastGood = SaveFiles().LastGood(file);
  const JsonResult fromCopy = lastGood ? ReadFields(file, lastGood, group) : JsonResult();
  const bool isReset = !fromCopy || !fromCopy.problems.empty() || HoldsNoField(lastGood, group);
  return {WriteJson(group, JsonStyle::Indented), isReset};
}

/// Fills the group from its file, else from the file's last good copy. A damaged file is kept aside. A file that is
/// missing among the others, and has a copy, was lost rather than never written; one with no copy at all may be of a
/// group that the save's version did not have, and starts afresh unsaid.
LoadedGroup LoadGroup(const std::string& file, ValueRef group, bool hasOthers) {
  if (!SaveFiles().Has(file)) {
    const bool isLost = hasOthers && SaveFiles().LastGood(file);
    return isLost ? LoadLastGood(file, group) : LoadedGroup{WriteJson(group, JsonStyle::Indented)};
  }
  const std::optional<std::string> text = SaveFiles().Read(file);
  const JsonResult result = ReadFields(file, text, group);
  const bool isEmpty = result && HoldsNoField(text, group);
  if (result && result.problems.empty() && !isEmpty) return {*text};
  KeepAside(file, text);
  if (result && !isEmpty) {
    const bool isMadeGood = TakeLastGood(file, result, group);
    return {WriteJson(group, JsonStyle::Indented), !isMadeGood};
  }
  return LoadLastGood(file, group);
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
  if (SaveFiles().Exists()) return GameSaveManager::LoadGame();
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
  if (SaveFiles().Exists() && SaveFiles().Remove()) Log::Info("🗑️ Deleted all save files in SaveData folder.");
  if (Files().Exists(kOldFile) && Files().Remove(kOldFile)) Log::Info("🧹 Deleted old GameSave.json file.");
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
  FileTexts texts;
  std::vector<std::string> reset;
  std::vector<std::string> found;
  save.GroupFieldsByHeader([&](const char* name, auto&) {
    if (SaveFiles().Has(FileOf(name))) found.emplace_back(name);
  });
  isFoundOnDisk = !found.empty();
  save.GroupFieldsByHeader([&](const char* name, auto& group) {
    const bool hasOthers = std::ranges::any_of(found, [&](const std::string& other) { return other != name; });
    LoadedGroup loaded = LoadGroup(FileOf(name), ValueRef::Of(group), hasOthers);
    texts[FileOf(name)] = std::move(loaded.text);
    if (loaded.isReset) reset.emplace_back(name);
  });
  NoteUnreadable(reset);
  const std::optional<std::string> version = SaveFiles().Read(kVersionFile);
  if (version) texts.emplace(kVersionFile, *version);
  save.Version = version ? Trim(*version) : kGameVersion;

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
