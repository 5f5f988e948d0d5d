#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/GameEnums.h"
#include "game/data/chart/MidiNote.h"
#include "game/data/chart/NoteMappings.h"
#include "game/data/chart/ReorderableList.h"

namespace qv {
class AudioClip;
struct SongJsonData;
}  // namespace qv

namespace qv::Tessaline {

class SequenceGeneratorBase;
struct LiteSongItem;
struct SimpleSongJsonData;

/// 0 without a tempo.
constexpr float BeatsToSeconds(float beats, int bpm) { return bpm > 0 ? beats * 60 / static_cast<float>(bpm) : 0; }

/// A song's chart. It is shared by all who load it, so a play works on the copies from `GetNotes`.
struct SongItem {
  using NoteName = Tessaline::NoteName;
  using MidiNote = Tessaline::MidiNote;

  enum class LabelSong { None, Hot, Recomemnded };
  enum class GenreIndex { R_B, Indie_Alternative, Country, Dance_Electronic, HipHop, Pop, Rock, COUNT };
  enum class DifficultIndex { Normal, Hard };
  enum class UnlockTypeIndex { Free, Ads, Gem };
  enum class VersionSong { Normal, Deluxe };
  enum class MoodIndex {
    Romantic,
    Hopeful,
    Dreamy,
    LaidBack,
    Happy,
    Epic,
    Dark,
    Restless,
    HeavyAndPonderous,
    Eccentric,
    Sentimental,
    Angry,
    Quirky,
    Relaxing,
    Chasing,
    BusyAndFrantic,
    Euphoric,
  };

  struct Metadata {
    std::string id;
    int intValue = 0;
    std::string stringValue;
    QV_FIELDS(id, intValue, stringValue)
  };
  using MetadataList = ReorderableList<Metadata>;

  static constexpr int kStageCount = 5;
  static constexpr float kDefaultSpeed = 2.4f;
  static constexpr int maxTrackNumberForMapping = 6;
  /// The lanes' names by position.
  static constexpr std::array<NoteName, maxTrackNumberForMapping> noteNameMapping{
      NoteName::C, NoteName::D, NoteName::E, NoteName::F, NoteName::G, NoteName::A};
  static constexpr std::array noteNameMappingExtract{
      NoteName::C,      NoteName::CSharp, NoteName::D,      NoteName::DSharp, NoteName::E,      NoteName::F,
      NoteName::FSharp, NoteName::G,      NoteName::GSharp, NoteName::A,      NoteName::ASharp, NoteName::B};

  /// To the nearest quarter, halves to even.
  static float RoundToNearestBeat(float value);

  /// The notes for one play: the generator's when it is switched on and yields some, else copies of `notes`.
  std::vector<MidiNote> GetNotes() const;
  /// The lanes that `notes` use, in order of first appearance.
  const std::vector<NoteName>& GetNoteNames();
  /// Null when there is none with that id.
  const Metadata* TryGetMetadata(std::string_view id) const;
  /// The strength of the onset in each window of `clip`; empty without a clip.
  std::vector<float> GenerateOnset() const;

  void LoadNotesFrom(const LiteSongItem& liteSongItem);
  void LoadNotesFromSongJson(const SongJsonData& songJsonData);
  void LoadNotesFromSimpleSongJson(const SimpleSongJsonData& simpleSongJsonData);

  /// The asset's name, such as "1001. Sugar Comet". Like `clip`, it is set when the chart is loaded.
  std::string name;
  /// Null when the audio comes in a bundle.
  std::shared_ptr<const AudioClip> clip;
  std::shared_ptr<SequenceGeneratorBase> generator;

  int songID = 0;
  /// A sprite's name, like `spriteSongIcon`.
  std::string coverArt;
  /// Where `clip` is, in the packed content or in the chart's bundle.
  std::string clipFile;
  std::string author;
  int bpm = 0;
  SongType songType = SongType::Normal;
  /// The pitch that the audio is played at.
  float speedModifier = 1;
  /// The notes and a quarter for each hold tick: what the score is shared out over.
  float beatToScore = 0;
  /// The number of notes.
  float totalBeat = 0;
  /// The audio starts this many seconds after the song does.
  float timerDelayShowNote = 0;
  /// The beats from x to y of each note colour.
  std::vector<Vec2> lsRangeColorNotes;
  std::string spriteSongIcon;
  std::optional<MidiTrackMapping> customMidiMapping;
  std::optional<NotePrefabMapping> customPrefabMapping;
  MetadataList metadata;
  LabelSong labelSong = LabelSong::None;
  GenreIndex genreIndex = GenreIndex::R_B;
  DifficultIndex difficultIndex = DifficultIndex::Normal;
  UnlockTypeIndex unlockTypeIndex = UnlockTypeIndex::Free;
  VersionSong versionSong = VersionSong::Normal;
  MoodIndex moodIndex = MoodIndex::Romantic;
  MoodIndex subMoodIndex = MoodIndex::Romantic;
  int priceUnlock = 0;
  /// The preview, from x to y seconds.
  Vec2 playTimeSound{};
  /// A play keeps at least x coin notes, and fewer than y.
  Vec2 randomRangeCoin{};
  /// The name of the characters' dances for this song; empty for the usual ones.
  std::string characterAnimator;
  std::vector<float> lsBeatIndexCoinNotes;
  /// In world units per beat, like the stages' speeds.
  float songSpeed = kDefaultSpeed;
  std::vector<float> lsSongSpeedByStages = std::vector<float>(kStageCount, kDefaultSpeed);
  bool useCurrentBpmMidiImport = false;
  std::vector<MidiNote> notes;
  std::optional<std::vector<NoteName>> noteNamesCache;
  bool useGenerator = false;
  bool runtimeGenerate = false;
  float onsetSensitivity = 1;
  std::vector<float> onsetData;
  float onsetMin = 0;
  float onsetMax = 0;

  QV_FIELDS(songID, coverArt, clipFile, author, bpm, songType, speedModifier, beatToScore, totalBeat,
            timerDelayShowNote, lsRangeColorNotes, spriteSongIcon, customMidiMapping, customPrefabMapping, metadata,
            labelSong, genreIndex, difficultIndex, unlockTypeIndex, versionSong, moodIndex, subMoodIndex, priceUnlock,
            playTimeSound, randomRangeCoin, characterAnimator, lsBeatIndexCoinNotes, songSpeed, lsSongSpeedByStages,
            useCurrentBpmMidiImport, notes, useGenerator, runtimeGenerate, onsetSensitivity, onsetData, onsetMin,
            onsetMax)
};

using SongItemPtr = std::shared_ptr<SongItem>;

}  // namespace qv::Tessaline
