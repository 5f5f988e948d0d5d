// A libFuzzer program for what the game reads from outside. scripts/fuzz runs it.

#include <zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/assets/Content.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Log.h"
#include "game/data/GameManager.h"
#include "game/data/chart/ChartLibrary.h"
#include "game/data/chart/NoteLists.h"
#include "game/data/chart/SongBundle.h"
#include "game/data/clock/CountdownManager.h"
#include "game/data/remote/RemoteConfigManager.h"
#include "game/data/save/GameSave.h"
#include "game/data/save/GameSaveManager.h"
#include "game/data/utilities/GameUlti.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"
#include "platform/files/FileStore.h"
#include "platform/remote/RemoteValueService.h"
#include "platform/settings/SettingsStore.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using Inputs = std::vector<std::string>;

// Set from the environment before the first seed is made, because launches empty its `data` folder
// and the bundle seed is zipped into it.
fs::path workFolder;

/// A returning player's launch on an emptied data folder, inside the first built-in season.
class Launch {
 public:
  // The settings and the save file are written before the engine and `Init` run, so that they are
  // already there for whatever loads them. The clock is given a fixed date and a time source that
  // stays at zero, so an input meets the same date whenever it is replayed.
  explicit Launch(std::string_view savedFields = {}) {
    fs::remove_all(workFolder / "data");
    platform_.emplace(
        PlatformOptions{.dataDir = workFolder / "data",
                        .clock = std::make_shared<VirtualClock>(DateTime(2026, 6, 3), [] { return 0.0; })});
    platform_->Settings().SetInt("FirstOpen", 1);
    // Without saved fields no file is written at all, which is how the save seed and the remote
    // target start.
    if (!savedFields.empty()) platform_->Files().Replace(GameSaveManager::kOldFile, savedFields);
    engine_.emplace();
    GameManager::Instance()->Init();
  }
  // Launches follow one another in a single process, so the save is unloaded here rather than
  // carried into the next one. `platform_` is destroyed after this body, so it outlives both the
  // engine and the unloading.
  ~Launch() {
    engine_.reset();
    GameSaveManager::Unload();
  }

  /// What every start-up goes on to do with the save and the remote values.
  void Settle() {
    CountdownManager& clock = *CountdownManager::Instance();
    clock.InitTimeOpenGame();
    clock.InitQuest();
    clock.InitTimeDailyReward();
    engine_->Step(1);
    GameUlti::GetTalentScore();
    RemoteConfigManager::GetAllAvailableSong(CurrentSave().arenaID);
    CurrentSave().UpdateDailyQuest(DailyQuestIndex::PlayPVP, 1);
    CurrentSave().UpdateSeasonalQuest(SeasonalQuestIndex::PlayPVP, 1);
    GameSaveManager::Save();
  }

 private:
  std::optional<Platform> platform_;
  std::optional<Engine> engine_;
};

// Settles a launch without a save and returns the result as JSON, the same text that the save
// target later feeds back through `Launch`.
Inputs SaveSeeds() {
  Launch launch;
  CurrentSave().countStartNewFeature = 1;
  launch.Settle();
  return {ToJson(CurrentSave())};
}

/// Each is a key, a line break and its value.
Inputs RemoteSeeds() {
  Inputs seeds;
  for (const auto& [key, value] : RemoteConfigManager::GetDefaultData()) seeds.push_back(key + "\n" + value);
  return seeds;
}

// Reads the input in two ways: whole, as a set of remote values, and then as a single default
// split at the first line break. So "a\nb\nc" becomes the key "a" with the value "b\nc". Input
// without a break stops before the launch, which is the slow part.
void ReadRemoteValue(std::string_view input) {
  ParseRemoteValues(input);
  const size_t split = input.find('\n');
  if (split == input.npos) return;
  Launch launch;
  CurrentSave().countStartNewFeature = 1;
  Platform::Get().Remote().SetDefaults({{std::string(input.substr(0, split)), std::string(input.substr(split + 1))}});
  RemoteConfigManager::SetupRemoteConfigs();
  launch.Settle();
}

std::string ChartSeed() { return Content::Read(LessonChartPath(1) + ".json").value(); }
std::string AudioSeed() { return Content::Read("sounds/Click.ogg").value(); }

// Gives one seed for each of the three readers in `ReadBundle`: a zipped bundle, a bare chart and
// a bare sound. `clipFile` is set before the chart becomes JSON, so that the chart names the sound
// stored beside it.
Inputs BundleSeeds() {
  const std::string file = workFolder / "seed.zip";
  const Tessaline::SongItemPtr chart = ParseChart("song", ChartSeed());
  chart->clipFile = "song.ogg";
  const std::pair<const char*, std::string> entries[] = {{"song.json", ToJson(*chart)}, {"song.ogg", AudioSeed()}};
  zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
  // The last 0 of `zip_source_buffer` leaves the bytes with the caller. libzip reads them only in
  // `zip_close`, so `entries` must live until then.
  for (const auto& [name, bytes] : entries)
    zip_file_add(zip, name, zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  zip_close(zip);
  return {ReadWholeFile(file).value(), ChartSeed(), AudioSeed()};
}

// A bundle's checksums stop most changes at the door, so its two kinds of file are also read bare.
void ReadBundle(std::string_view input) {
  if (const auto bundle = SongBundle::Open(input)) bundle->LoadChart("song");
  if (const auto chart = ParseChart("song", input)) chart->GetNotes();
  if (const AudioClipPtr clip = AudioClip::FromMemory("song", std::string(input))) clip->ReadSamples();
}

// The tempo handed to `RecalculateBpmTo` is the recording's own, so that too comes from the input.
void ReadRecording(std::string_view input) {
  std::optional<Tessaline::LiteSongItem> recording = Tessaline::LiteSongItem::FromJson(input);
  if (!recording) return;
  recording->RecalculateBpmTo(recording->bpm);
  Tessaline::SongItem chart;
  chart.LoadNotesFrom(*recording);
  chart.GetNoteNames();
}

// Plain function pointers, so a lambda in the table can't capture anything.
struct Target {
  std::string_view name;
  Inputs (*seeds)();
  void (*read)(std::string_view input);
};

// The names are what `QUAVELO_FUZZ_TARGET` is matched against, and the usage text repeats them, so
// a new target belongs in both.
constexpr Target kTargets[] = {
    {"save", SaveSeeds, [](std::string_view input) { Launch(input).Settle(); }},
    {"remote", RemoteSeeds, ReadRemoteValue},
    {"bundle", BundleSeeds, ReadBundle},
    {"recording", [] { return Inputs{ToJson(Tessaline::LiteSongItem("take", *ParseChart("take", ChartSeed())))}; },
     ReadRecording},
};

const Target* target = nullptr;

}  // namespace
}  // namespace qv

// libFuzzer calls this once before the first input. Logging goes off only after the usage error
// can have been printed, and `workFolder` is set before the seeds, whose launches need it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace qv;
  const char* name = std::getenv("QUAVELO_FUZZ_TARGET");
  const char* folder = std::getenv("QUAVELO_FUZZ_FOLDER");
  target = FindBy(kTargets, &Target::name, name ? name : "");
  if (!target || !folder) {
    Log::Error("usage: scripts/fuzz save|remote|bundle|recording [SECONDS]");
    std::exit(EXIT_FAILURE);
  }
  Log::SetEnabled(false);
  workFolder = folder;
  // Seeds are named `seed0`, `seed1` and so on. The stream doesn't make folders, so `corpus` must
  // already exist.
  for (int index = 0; const std::string& seed : target->seeds()) {
    std::ofstream(workFolder / "corpus" / ("seed" + std::to_string(index++)), std::ios::binary) << seed;
  }
  return 0;
}

// Returns 0 for rejected input too, which leaves libFuzzer free to keep it in the corpus.
extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
  qv::target->read({data, size});
  return 0;
}
