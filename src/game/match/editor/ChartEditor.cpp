/*
 * Raises a whole match scene and lays a tool of four tabs over it. BuildChartEditor puts the
 * tool's components on one node, fills their lists from the song table, and has EditorView store
 * the widgets in those components' fields. Control leaves the tool through the song list's event,
 * which stops the recorder, hides the canvas and hands the chart to the song manager that the
 * recorder and the match share.
 */
#include "game/match/editor/ChartEditor.h"

#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/tables/ConfigSongData.h"
#include "game/match/MatchScene.h"
#include "game/match/conductor/ChartChoice.h"
#include "game/match/conductor/GameController.h"
#include "game/match/editor/SongListHandler.h"
#include "game/rhythm/editor/RecorderLists.h"
#include "game/rhythm/editor/SequenceGenerator.h"
#include "game/rhythm/editor/SimpleToolbarHelper.h"
#include "game/rhythm/playback/SongManager.h"
#include "game/theme/Kit.h"

namespace qv {
namespace {

using namespace Tessaline;

constexpr int kEditorOrder = 10;
constexpr float kListHeight = 1250;
constexpr float kCoverSide = 130;
/// A lane is about a unit wide, and a swipe should not have to leave it.
constexpr float kSwipeDistance = 0.3f;
constexpr Vec2 kFeedbackPlace{0.5f, 0.42f};

/// The tool's components, all on one node that stays active whichever panel is open.
struct Tool {
  NoteRecorder& recorder;
  SimpleToolbarHelper& toolbar;
  NoteRecorderTargetList& targets;
  NoteRecorderStorage& storage;
  SongListHandler& songs;
};

std::vector<SongItemPtr> ChartsWithAudio() {
  std::vector<SongItemPtr> charts;
  for (const SongPickData& song : ConfigSongData::Instance()->records) {
    // The chart may be null, so it is tested before its clip. A song without a clip reaches
    // neither the song list nor the recording targets.
    if (SongItemPtr chart = LoadSongChart(song.id); chart && chart->clip) charts.push_back(std::move(chart));
  }
  return charts;
}

/// The song with its notes drawn anew from its audio's onsets at every play.
SongItemPtr Generated(const SongItem& source, int lanes) {
  constexpr float kWeakestOnset = 0.15f;
  constexpr float kRestBeats = 0.75f;
  const auto generator = std::make_shared<SequenceGenerator>();
  generator->algorithm = SequenceGenerator::Algorithm::OnsetRandom;
  generator->targetTrackCount = lanes;
  generator->usePercentage = true;
  generator->onsetMinThresholdPercentage = kWeakestOnset;
  generator->onsetMaxThresholdPercentage = 1;
  generator->SetCloseBeatDistance(kRestBeats);

  // Works on a copy, because the source stays in both lists under its own name and with its own
  // notes.
  auto chart = std::make_shared<SongItem>(source);
  chart->name += " (generated)";
  chart->generator = generator;
  chart->useGenerator = chart->runtimeGenerate = true;
  chart->onsetData = chart->GenerateOnset();
  // The maximum of an empty range is undefined, so a chart without onsets gets 0.
  chart->onsetMax = chart->onsetData.empty() ? 0 : std::ranges::max(chart->onsetData);
  return chart;
}

NodeSpec RecorderPanel(NoteRecorder& recorder) {
  return GlassPanel({
      DropdownField({"Recording", "Preview", "Normal"}).Named("Mode").FillWidth().Into(recorder.recordingModeUI),
      Body().Into(recorder.recordingModeStatusUI),
      ButtonRow({SecondButton("Play").OnClick(recorder, &NoteRecorder::PlayFromStart),
                 MainButton("Save").Into(recorder.saveButtonUI)}),
      ButtonRow(
          {QuietButton("Restart").Into(recorder.restartButtonUI), QuietButton("Stop").Into(recorder.stopButtonUI)}),
  });
}

NodeSpec ListPanel(Ref<Node>& container, NodeSpecs hiddenRows) {
  // The rows are templates for the lists' entries. They stand beside the scroll area and not in
  // `container`, whose children SongListHandler::RefreshUI destroys before it adds rows.
  for (NodeSpec& row : hiddenRows) row.Hidden();
  return Panel({ScrollArea(List().Into(container)).Height(kListHeight)}).Children(std::move(hiddenRows));
}

NodeSpec NameRow(std::string_view icon) { return ListRow({Icon(icon, 72), RowText(Caption())}).With<Button>(); }

NodeSpec SongRow(SongListItem& item) {
  return ListRow({Caption().Width(64).Into(item.indexLabel), Picture().Size(kCoverSide).Into(item.coverArtImage),
                  RowText(Caption().Into(item.label), {Subtitle().Into(item.authorLabel)}),
                  Stack({BarFill().Into(item.difficultiesFill)}).Size(120, 28)})
      .With<Button>()
      .Into(item.button);
}

NodeSpec EditorView(const Tool& tool) {
  // This order is the order of the tabs, so the toolbar's default tab, 0, is Record.
  std::pair<const char*, NodeSpec> panels[] = {
      {"Record", RecorderPanel(tool.recorder)},
      {"Targets", ListPanel(tool.targets.container, {NameRow("icon_music").Into(tool.targets.itemPrefab)})},
      {"Takes", ListPanel(tool.storage.container, {SectionHeader(Heading()).Into(tool.storage.headerPrefab),
                                                   NameRow("icon_disc").Into(tool.storage.itemPrefab)})},
      {"Songs", ListPanel(tool.songs.container, {Embed(SongRow).Into(tool.songs.itemPrefab)})}};
  // Into is given references to each tab's fields. Adding the tabs one by one could move the
  // earlier ones in memory and leave those references dangling.
  tool.toolbar.tabs.resize(std::size(panels));
  NodeSpecs buttons;
  NodeSpecs shown;
  for (int index = 0; auto& [name, panel] : panels) {
    SimpleToolbarHelper::Tab& tab = tool.toolbar.tabs[index++];
    buttons.push_back(
        HueButton(Hue::Pink, Caption(name).Into(tab.label), ButtonSize::Small).Named(name).Into(tab.button));
    shown.push_back(panel.Into(tab.controlTarget));
  }
  return Group({
                   Column({ButtonRow(std::move(buttons))})
                       .Children(std::move(shown))
                       .Gap(metrics::kGap)
                       .Padding(metrics::kGap, metrics::kGap)
                       .At(anchor::kTop)
                       .FillWidth(),
                   Shout({}, Hue::Gold).Into(tool.recorder.countdownTextUI).At(kFeedbackPlace),
                   Outlined(Title()).Into(tool.recorder.statusTextUI).At(kFeedbackPlace),
               })
      .Stretch();
}

/// Choosing a song puts the tool away and hands the lanes to a match.
void BindSongChoice(const Tool& tool, Node& canvas, SongManager& songManager) {
  // The bindings follow the steps of the handover: the recorder comes to rest before the song
  // manager gets the chart, and OnItemSelectClicked, which switches that manager on, stands last.
  // Bound fixes an argument in advance, so UpdateMode gets Normal and SetActive gets false in
  // place of the chart.
  Event<SongItemPtr>& chosen = tool.songs.onItemSelect;
  chosen.Bind({&tool.recorder, &NoteRecorder::Stop});
  chosen.Bind(Callback<SongItemPtr>::Bound(&tool.recorder, &NoteRecorder::UpdateMode, NoteRecorder::Mode::Normal));
  chosen.Bind({&songManager, &SongManager::SetDefaultSong});
  // Hides the panels alone. The components sit on the canvas's parent, so the song list stays
  // active for the next binding.
  chosen.Bind(Callback<SongItemPtr>::Bound(&canvas, &Node::SetActive, false));
  chosen.Bind({&tool.songs, &SongListHandler::OnItemSelectClicked});
}

}  // namespace

void BuildChartEditor(Node& root) {
  BuildMatchScene(root);
  GameController& match = *root.GetInChildren<GameController>();
  match.isChartEditor = true;
  match.backgroundCutscene->SetActive(false);

  Node& node = *root.AddChild("ChartEditor");
  // Braces evaluate from left to right, so the components are added in the order of Tool's fields.
  // Tool holds references: its being const does not stop writes to the components, and the
  // bindings below point at the components and not at this local.
  const Tool tool{*node.Add<NoteRecorder>(), *node.Add<SimpleToolbarHelper>(), *node.Add<NoteRecorderTargetList>(),
                  *node.Add<NoteRecorderStorage>(), *node.Add<SongListHandler>()};
  tool.recorder.targetSongManager = match.songManager;
  tool.recorder.swipeThreshold = kSwipeDistance;
  tool.recorder.onSaveRecord.Bind({&tool.storage, &NoteRecorderStorage::SaveNewRecord});
  tool.toolbar.defaultTab = 0;
  tool.targets.toolbarHelper = tool.storage.toolbarHelper = &tool.toolbar;
  // Both lists share the same charts. From A, B and C the targets stay A, B, C, while the song
  // list becomes A, A (generated), B, C, so the generated chart can be played but is no recording
  // target.
  tool.songs.songItems = tool.targets.recordingTargets = ChartsWithAudio();
  // An empty list has no front to generate from and no second place to insert at.
  if (!tool.songs.songItems.empty()) {
    tool.songs.songItems.insert(tool.songs.songItems.begin() + 1,
                                Generated(*tool.songs.songItems.front(), Count(match.lsTransNoteAreas)));
  }

  Node& canvas = *node.AddChild("Canvas");
  canvas.Add<Canvas>(kEditorOrder);
  EditorView(tool).BuildUnder(canvas);
  BindSongChoice(tool, canvas, *match.songManager);
}

}  // namespace qv
