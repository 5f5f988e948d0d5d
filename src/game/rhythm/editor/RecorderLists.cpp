/*
 * Fills the recorder's two lists and passes what is clicked to the shared NoteRecorder. Clicking a
 * chart makes it the recording target; clicking a stored recording reads its file and makes it the
 * preview. Both then open the first tab. Saved takes become JSON files in a folder for each chart,
 * and a save rebuilds the list.
 */
#include "game/rhythm/editor/RecorderLists.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "game/data/chart/NoteLists.h"
#include "game/rhythm/editor/SimpleToolbarHelper.h"
#include "platform/Platform.h"
#include "platform/files/FileStore.h"

namespace qv::Tessaline {
namespace {

FileStore& Files() { return Platform::Get().Files(); }

std::vector<std::string> NewestFirst(const std::string& folder) {
  std::vector<std::string> files = Files().List(folder);
  // Files with the same write time fall back to their names, also in descending order, so the list
  // keeps a fixed order.
  std::ranges::sort(files, std::greater(),
                    [&](const std::string& file) { return std::pair(Files().WriteTime(folder + "/" + file), file); });
  return files;
}

}  // namespace

void NoteRecorderTargetList::Start() {
  // With no charts here, the recorder keeps its own default target.
  if (setFirstAsDefault && !recordingTargets.empty())
    NoteRecorder::INSTANCE->SetRecordingTarget(recordingTargets.front());
  RefreshUI();
}

void NoteRecorderTargetList::RefreshUI() {
  container->DestroyChildren();
  for (const SongItemPtr& chart : recordingTargets) {
    if (!chart) continue;
    AddRow(*itemPrefab, *container, chart->name)
        .Get<Button>()
        ->onClick.AddListener(Action::Bound(this, &NoteRecorderTargetList::Choose, chart));
  }
}

void NoteRecorderTargetList::Choose(SongItemPtr chart) {
  if (!NoteRecorder::INSTANCE->recordingTarget) return;
  NoteRecorder::INSTANCE->SetRecordingTarget(std::move(chart));
  toolbarHelper->OpenAt(0);
}

// Folder and file are named after the chart that was played, while the notes come from the new
// one. A failed write is logged and shown in the recorder's status text, and the list is rebuilt
// either way.
void NoteRecorderStorage::SaveNewRecord(const NoteRecorder::RecordData& data) {
  const std::string file = fmt::format("{}/{}/{}.json", RECORDING_FOLDER, NoteRecorder::GetFolderName(*data.songItem),
                                       NoteRecorder::GetFileNameWithTime(*data.songItem));
  if (!Files().Replace(file, ToJson(LiteSongItem(data.songItem->name, *data.newSongItem)))) {
    Log::Error("Cannot write the recording {}", file);
    NoteRecorder::INSTANCE->UpdateRecordingStatusText("The recording could not be saved");
  }
  RefreshUI();
}

void NoteRecorderStorage::RefreshUI() {
  container->DestroyChildren();
  for (const std::string& song : Files().List(RECORDING_FOLDER)) {
    const std::string folder = fmt::format("{}/{}", RECORDING_FOLDER, song);
    AddRow(*headerPrefab, *container, song);
    for (const std::string& file : NewestFirst(folder)) {
      const std::string name = file.substr(0, file.rfind('.'));
      // The folder's name is cut out, so a file called "Demo 10-20-30" in "Demo" shows as
      // "10-20-30".
      AddRow(*itemPrefab, *container, std::string(Trim(Replace(name, song, ""))))
          .Get<Button>()
          ->onClick.AddListener(Action::Bound(this, &NoteRecorderStorage::Preview, folder + "/" + file, name));
    }
  }
}

void NoteRecorderStorage::Preview(const std::string& file, const std::string& name) {
  // SetPreview copies the recording target, so there has to be one.
  if (!NoteRecorder::INSTANCE->recordingTarget) return;
  const std::optional<LiteSongItem> recording =
      LiteSongItem::FromJson(Files().Read(file, file_limit::kRecording).value_or(""));
  if (!recording || recording->notes.empty()) return Log::Warning("{} is no recording", file);
  NoteRecorder::INSTANCE->SetPreview(*recording, name);
  toolbarHelper->OpenAt(0);
}

}  // namespace qv::Tessaline
