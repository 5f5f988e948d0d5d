/*
 * Records lane presses during a song and turns them into a new chart. The first touch opens a
 * press for its lane, and later frames watch it until it ends as a tap, swipe or hold in the
 * current take. Saving converts the take into notes and passes it to the listeners of
 * onSaveRecord. The mode decides which chart the song manager holds as its default song. A take
 * outlasts the end of its song and is closed by Stop.
 */
#include "game/rhythm/editor/NoteRecorder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GraphicTweens.h"
#include "engine/ui/Label.h"
#include "game/data/Outlets.h"
#include "game/data/chart/NoteLists.h"
#include "game/rhythm/MatchHost.h"
#include "game/rhythm/judgement/InputHandlers.h"
#include "game/rhythm/judgement/NoteArea.h"
#include "game/rhythm/lanes/Track.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/rhythm/scoring/StatsSystem.h"
#include "platform/Platform.h"
#include "platform/clock/WallClock.h"

namespace qv::Tessaline {
namespace {

using Direction = Note::SwipeDirection;

constexpr float kStatusFadeSeconds = 0.8f;

// The length of a press wins over its direction, and only a swipe looks at the direction at all.
// ToNote stores the result as the note's octave.
int CodeOf(NoteAction action, Direction direction) {
  if (action == NoteAction::LongPress) return NoteCode::kHold;
  if (action != NoteAction::Swipe) return NoteCode::kTap;
  if (direction == Direction::Up) return NoteCode::kSwipeUp;
  if (direction == Direction::Down) return NoteCode::kSwipeDown;
  return direction == Direction::Left ? NoteCode::kSwipeLeft : NoteCode::kSwipeRight;
}

void SetInteractable(Control* control, bool isInteractable) {
  if (control) control->interactable = isInteractable;
}

}  // namespace

// An empty name or a leading dot gets an underscore in front, so "a/b" gives "a_b" and ".." gives
// "_..". The test takes an unsigned char because a signed one would make the bytes of non-English
// letters negative and replace them too.
std::string NoteRecorder::GetFolderName(const SongItem& target) {
  std::string name = target.name;
  std::ranges::replace_if(name, [](unsigned char c) { return c == '/' || c == '\\' || c < ' '; }, '_');
  return name.empty() || name.front() == '.' ? "_" + name : name;
}

std::string NoteRecorder::GetFileNameWithTime(const SongItem& target) {
  return GetFolderName(target) + " " + Platform::Get().Clock().LocalNow().ToString("dd-MMM-yy HH-mm-ss");
}

MidiNote NoteRecorder::ToNote(const NoteEventData& data, int bpm) {
  const auto beatsOf = [bpm](float seconds) {
    return SongItem::RoundToNearestBeat(seconds * static_cast<float>(bpm) / 60);
  };
  const float beat = beatsOf(data.startTime);
  const float length = std::max(beatsOf(data.duration), 1.0f);
  return {.noteName = SongItem::noteNameMapping.at(data.track),
          .noteOctave = CodeOf(data.action, data.swipeDirection),
          .time = BeatsToSeconds(beat, bpm),
          .noteLength = BeatsToSeconds(length, bpm),
          .beatIndex = beat,
          .beatLengthIndex = length};
}

void NoteRecorder::Awake() {
  INSTANCE = this;
  Outlet<LaneRecorder>::Connect(this);
  recordingTarget = defaultRecordingTarget;
}

void NoteRecorder::Start() {
  // Taken before UpdateMode replaces the manager's default song, since Normal mode hands this one
  // back.
  songManagerDefaultSongItem = targetSongManager->defaultSong;
  targetSongManager->onSongStart.AddListener({this, &NoteRecorder::OnSongStart});
  targetSongManager->onSongStartPlay.AddListener({this, &NoteRecorder::OnSongStartPlay});
  targetSongManager->onSongFinished.AddListener({this, &NoteRecorder::OnSongFinished});
  UpdateMode(mode);
  HideCountdown();
  if (statusTextUI) statusTextUI->color.a = 0;
  if (recordingModeUI) {
    recordingModeUI->onValueChanged.AddListener({this, [this](int value) { UpdateMode(static_cast<Mode>(value)); }});
  }
  for (const auto& [button, handler] :
       {std::pair(saveButtonUI, &NoteRecorder::SaveAndStop), std::pair(restartButtonUI, &NoteRecorder::PlayFromStart),
        std::pair(stopButtonUI, &NoteRecorder::Stop)}) {
    if (button) button->onClick.AddListener({this, handler});
    SetInteractable(button, false);
  }
}

void NoteRecorder::UpdateMode(Mode newMode) {
  mode = newMode;
  // Set without notifying, because the dropdown's listener calls this method again.
  if (recordingModeUI) recordingModeUI->SetValueWithoutNotify(static_cast<int>(mode));
  targetSongManager->defaultSong = ChartOfMode();
  RefreshStatusText();
}

SongItemPtr NoteRecorder::ChartOfMode() const {
  return mode == Mode::Normal ? songManagerDefaultSongItem : mode == Mode::Preview ? previewItem : recordingTarget;
}

void NoteRecorder::SetRecordingTarget(SongItemPtr songItem) {
  previewItem = nullptr;
  recordingTarget = std::move(songItem);
  UpdateMode(mode);
}

void NoteRecorder::SetPreview(const LiteSongItem& liteSongItem, std::string fileName) {
  // Copying keeps the loaded notes out of the target itself, and later previews reuse the copy.
  // The target must not be null here.
  if (!previewItem) previewItem = std::make_shared<SongItem>(*recordingTarget);
  previewItem->LoadNotesFrom(liteSongItem);
  previewItem->useGenerator = false;
  previewItem->name = std::move(fileName);
  UpdateMode(Mode::Preview);
}

void NoteRecorder::RefreshStatusText() {
  const SongItemPtr chart = ChartOfMode();
  UpdateRecordingStatusText(chart ? chart->name : mode == Mode::Preview ? "No Preview Target" : "No Recording Target");
}

void NoteRecorder::UpdateRecordingStatusText(std::string text) {
  if (recordingModeStatusUI) recordingModeStatusUI->SetText(std::move(text));
}

void NoteRecorder::PlayFromStart() {
  targetSongManager->StopSong(true);
  targetSongManager->PlaySong(false, false);
  targetSongManager->statsSystem->ResetStageGame();
}

void NoteRecorder::BeginRecording() {
  HideCountdown();
  if (currentRecord || _isRecording) return Log::Warning("Already in recording!");
  _isRecording = true;
  SetInteractable(saveButtonUI, true);
}

void NoteRecorder::RecordNote(const NoteEventData& data) {
  if (!_isRecording) return;
  // The record is made with the first note, so a take without notes leaves Save nothing to do.
  if (!currentRecord) currentRecord = RecordData{.songItem = targetSongManager->currentSongItem};
  currentRecord->allNotes.push_back(data);
  onNoteRecorded.Invoke(data);
  if (statusTextUI) ShowLastEvent(data);
  if (debugLog) {
    Log::Info("Track {0} data : {1}, {2}, {3}", data.track + 1, EnumName(data.action), data.startTime,
              EnumName(data.swipeDirection));
  }
}

void NoteRecorder::ShowLastEvent(const NoteEventData& data) {
  const std::string direction =
      data.action == NoteAction::Swipe ? fmt::format(", {}", EnumName(data.swipeDirection)) : "";
  statusTextUI->SetText(fmt::format("{}{} at {}", EnumName(data.action), direction, data.track + 1));
  statusTextUI->color.a = 1;
  statusFade_.Kill();
  statusFade_ = TweenAlpha(statusTextUI.Get(), 0, kStatusFadeSeconds).SetEase(Ease::Linear).SetRealTime();
}

void NoteRecorder::Save() {
  if (!currentRecord) return;
  // The new chart takes everything but its notes from the recording target, while beats are
  // counted at the tempo of the chart that was playing.
  const SongItemPtr chart = currentRecord->newSongItem = std::make_shared<SongItem>(*recordingTarget);
  chart->notes.clear();
  for (const NoteEventData& data : currentRecord->allNotes) {
    chart->notes.push_back(ToNote(data, currentRecord->songItem->bpm));
  }
  // A press is recorded when it ends, so a hold comes after the taps that were made during it.
  std::ranges::stable_sort(chart->notes, {}, &MidiNote::time);
  onSaveRecord.Invoke(*currentRecord);
}

// Unsaved notes are lost here, which is why SaveAndStop saves first.
void NoteRecorder::Stop() {
  targetSongManager->StopSong(false);
  _isRecording = false;
  currentRecord.reset();
  SetInteractable(saveButtonUI, false);
  SetInteractable(recordingModeUI, true);
}

void NoteRecorder::SaveAndStop() {
  Save();
  Stop();
}

void NoteRecorder::OnLaneTouched(NoteArea& lane, const TouchWrapper& touch) {
  if (touch.phase == TouchPhase::Began) presses_[lane.index] = {touch.position, targetSongManager->songPosition};
}

void NoteRecorder::OnLaneFrame(NoteArea& lane, const TouchWrapper& touch) {
  const auto found = presses_.find(lane.index);
  if (found == presses_.end()) return;
  auto& [from, startTime, direction] = found->second;
  // The first direction found stays, so a finger that moves up and comes back is still a swipe up.
  if (!direction) direction = DirectionOf(lane, from, touch.position);
  const BaseInputHandler* keys = lane.keyboardInputHandler;
  if (!touch.IsLifted() && !(keys && keys->GetTrackActionKeyUp(lane.track, lane.index))) return;

  // With the default threshold of 0.5 s, a press from 10.0 to 10.6 is a hold even if the finger
  // moved, and one of 0.3 s is a swipe or a tap. For a tap the direction is just a filler.
  const float duration = targetSongManager->songPosition - startTime;
  const NoteAction action = duration > longNoteThershold ? NoteAction::LongPress
                            : direction                  ? NoteAction::Swipe
                                                         : NoteAction::Tap;
  const NoteEventData data{lane.index, action, direction.value_or(Direction::Left), startTime, duration};
  // The names bound above refer into this entry, so it may go only once the event has been built
  // from them.
  presses_.erase(found);
  lane.currentFingerID = NoteArea::kNoTouch;
  RecordNote(data);
}

std::optional<Direction> NoteRecorder::DirectionOf(const NoteArea& lane, Vec2 from, Vec2 to) const {
  // Under a perspective camera a move has a length only at some depth.
  const Camera& camera = *targetSongManager->match->camera;
  const float depth = camera.WorldToScreenPoint(lane.GetNode()->Position()).z;
  const auto place = [&](Vec2 point) { return camera.GetNode()->ToLocal(camera.ScreenToWorldPoint({point, depth})); };
  const Vec3 move = place(to) - place(from);
  const BaseInputHandler* keys = lane.keyboardInputHandler;
  for (const auto& [direction, distance] : {std::pair(Direction::Left, -move.x), std::pair(Direction::Right, move.x),
                                            std::pair(Direction::Up, move.y), std::pair(Direction::Down, -move.y)}) {
    if (distance >= swipeThreshold || (keys && keys->GetTrackDirectionKey(direction))) return direction;
  }
  return std::nullopt;
}

void NoteRecorder::OnSongStart() {
  if (mode == Mode::Recording) BeginRecording();
}

void NoteRecorder::OnSongStartPlay() {
  HideCountdown();
  if (countdownTextUI) currentCountdown = StartRoutine(CountDown());
  SetInteractable(restartButtonUI, true);
  SetInteractable(stopButtonUI, true);
  SetInteractable(recordingModeUI, false);
}

void NoteRecorder::OnSongFinished() { HideCountdown(); }

Routine NoteRecorder::CountDown() {
  // The end is fixed once, so uneven frames do not add up to drift. With 1.234 s left, 12.34
  // rounds to 12 and the label shows 1.2.
  const double end = Time::Now() + targetSongManager->delay;
  countdownTextUI->SetActive(true);
  while (Time::Now() < end) {
    countdownTextUI->SetText(FormatShortest(RoundToInt((end - Time::Now()) * 10) / 10.0));
    co_await NextFrame();
  }
  countdownTextUI->SetActive(false);
}

// A stopped routine does not reach its own last line, so the label is hidden here as well.
void NoteRecorder::HideCountdown() {
  currentCountdown.Stop();
  if (countdownTextUI) countdownTextUI->SetActive(false);
}

}  // namespace qv::Tessaline
