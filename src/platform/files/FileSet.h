#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Flusher.h"
#include "platform/files/Snapshot.h"

namespace qv {

class Disk;

/// A folder of text files that change as one: after a kill, a power cut or a failed write, the next launch reads all of
/// a `Replace` or none of it.
///
/// Beside the folder lies "<folder>.journal". `Replace` writes a checksummed snapshot of every file there as
/// "<n>.pending", replaces the changed files, and renames the snapshot to "<n>.done". Only the snapshot is flushed, off
/// the frame loop, and older ones go once it is. The files themselves are flushed on closing; until then "in-use" holds
/// the machine's boot id. So the folder can be trusted unless the newest whole snapshot is still pending, or the
/// machine has restarted with the set in use; in both cases that snapshot stands in for it.
class FileSet {
 public:
  FileSet(Disk& disk, const std::string& parent, std::string_view folder);
  /// Waits until everything would survive a power cut.
  ~FileSet();

  bool Exists() const;
  bool Has(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// The file as the last `Replace` of an earlier run left it, for when it has been damaged since.
  std::optional<std::string> LastGood(std::string_view name) const;

  /// Makes the folder hold `files`, the whole set, writing only those that differ in more than their line endings.
  /// Returns the names written, or none on a failure, which the next call makes good. The first call of a run waits for
  /// its flush, so make it during start-up.
  std::optional<std::vector<std::string>> Replace(const FileTexts& files);
  /// Removes the folder and its journal.
  bool Remove();
  void WaitForFlush() { flusher_.Wait(); }

 private:
  void ReadJournal();
  bool Commit(const FileTexts& files, const std::vector<std::string>& changed);
  bool MarkInUse(const std::string& snapshot);
  bool Put(const std::string& path, std::string_view text);
  void FlushSnapshot(uint64_t number);
  void Close();
  std::string PathOf(std::string_view name) const;
  std::string SnapshotPath(uint64_t number, std::string_view state) const;

  Disk& disk_;
  const std::string parent_;
  const std::string folder_;
  const std::string journal_;
  const std::string inUseMark_;
  FileTexts earlier_;
  uint64_t lastNumber_ = 0;
  bool isFolderTorn_ = false;
  bool isInUse_ = false;
  /// The last `Replace` of this run succeeded, so the folder and the newest snapshot agree.
  bool isSettled_ = false;
  Flusher flusher_;
};

}  // namespace qv
