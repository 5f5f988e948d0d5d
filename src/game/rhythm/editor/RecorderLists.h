#pragma once

#include "game/rhythm/editor/NoteRecorder.h"

namespace qv::Tessaline {

class SimpleToolbarHelper;

/// The charts that can be recorded on.
class NoteRecorderTargetList : public Component {
 public:
  void RefreshUI();
  void Start() override;

  Ref<Node> container;
  Ref<SimpleToolbarHelper> toolbarHelper;
  Ref<Node> itemPrefab;
  bool setFirstAsDefault = true;
  std::vector<SongItemPtr> recordingTargets;

 private:
  void Choose(SongItemPtr chart);
};

/// Writes the recordings, a folder for each chart, and lists them.
class NoteRecorderStorage : public Component {
 public:
  /// In the data folder.
  static constexpr const char* RECORDING_FOLDER = "NoteRecordings";

  void SaveNewRecord(const NoteRecorder::RecordData& data);
  void RefreshUI();
  void Start() override { RefreshUI(); }

  Ref<Node> container;
  Ref<SimpleToolbarHelper> toolbarHelper;
  Ref<Node> headerPrefab, itemPrefab;

 private:
  void Preview(const std::string& file, const std::string& name);
};

}  // namespace qv::Tessaline
