#include "game/data/save/GameSaveManager.h"

#include <map>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/data/GameVersion.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GroupText.h"
#include "game/data/save/SaveUpgrade.h"
#include "platform/Platform.h"
#include "platform/files/FileSet.h"
#include "platform/files/FileStore.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

constexpr std::string_view kVersionFile = "Version.txt";
constexpr std::string_view kGroupFileEnding = ".json";

FileStore& Files() { return Platform::Get().Files(); }

FileSet& SaveFiles() { return Files().Set(GameSaveManager::kFolder); }

std::string FileOf(std::string_view group) { return std::string(group).append(kGroupFileEnding); }

/// A bad value costs only its field. Text that is no JSON object changes nothing, and gives false.
bool ReadFields(const std::string& file, const std::optional<std::string>& text, ValueRef fields) {
  const JsonResult result = ReadJson(text.value_or(""), fields);
  for (const std::string& problem : result.problems) Log::Warning("{}: {}", file, problem);
  return result.isValid;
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

/// Fills the group from its file, else from the file's last good copy. Returns the text that the file should hold.
std::string LoadGroup(const std::string& file, ValueRef group) {
  if (SaveFiles().Has(file)) {
    const std::optional<std::string> text = SaveFiles().Read(file);
    if (ReadFields(file, text, group)) return *text;
    KeepAside(file, text);
    const std::optional<std::string> lastGood = SaveFiles().LastGood(file);
    if (lastGood && ReadFields(file, lastGood, group)) return *lastGood;
  }
  return WriteJson(group, JsonStyle::Indented);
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

void GameSaveManager::Unload() {
  CurrentSave.reset();
  initDone = false;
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
  save.GroupFieldsByHeader(
      [&](const char* name, auto& group) { texts[FileOf(name)] = LoadGroup(FileOf(name), ValueRef::Of(group)); });
  const std::optional<std::string> version = SaveFiles().Read(kVersionFile);
  if (version) texts.emplace(kVersionFile, *version);
  save.Version = version ? Trim(*version) : kGameVersion;

  // Mends what was torn or damaged, and makes what was read the copy to fall back on.
  if (!SaveFiles().Replace({texts.begin(), texts.end()})) Log::Error("The save folder cannot be written");
  return save;
}

GameSave GameSaveManager::LoadOldGameSave() {
  GameSave save;
  const JsonResult result = FromJson(Files().Read(kOldFile).value_or(""), save);
  for (const std::string& problem : result.problems) Log::Warning("⚠️ Error loading old save: {}", problem);
  return save;
}

bool GameSaveManager::SaveGame(GameSave& save) {
  // A launch count that never reached the disk would have the next launch wipe what is saved here.
  const bool areSettingsWritten = Platform::Get().Settings().WritePending();
  const std::optional<std::vector<std::string>> written = SaveFiles().Replace(TextsOf(save));
  if (!written) {
    Log::Error("The save could not be written; the next one will try again");
    return false;
  }
  LogWritten(*written, save.Version);
  return areSettingsWritten;
}

}  // namespace qv
