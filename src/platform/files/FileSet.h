#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/Disk.h"
#include "platform/files/Flusher.h"
#include "platform/files/Journal.h"
#include "platform/files/WriteFault.h"

namespace qv {

/// A folder of text files that change as one: after a kill, a power cut or a failed write, the next launch reads all of
/// a `Replace` or none of it.
///
/// `Replace` notes the change in the `Journal` and then makes it in the folder, which is proof against a kill. Against
/// a power cut, a copy of the whole set is flushed off the frame loop; the folder itself is flushed on closing. When a
/// launch finds the folder torn, the journal's files stand in for it until the next `Replace` has mended it. A journal
/// that is broken, or damaged while the folder is whole, is set aside and begun anew. Beside the folder, in
/// "<folder>.last", a spare copy of each file outlasts the loss of the journal; it notes the change that it is of once
/// it holds all of it. A file where the folder or the spare belongs is set aside too.
class FileSet {
 public:
  /// The whole set as a `Replace` of an earlier run left it: the journal's copy or the spare.
  struct Copy {
    /// The change that the copy is of; 0 when that is not known, as for a spare left half written.
    uint64_t change = 0;
    FileTexts files;
  };

  FileSet(Disk& disk, const std::string& parent, std::string_view folder);
  /// Waits until everything would survive a power cut.
  ~FileSet();

  bool Exists() const;
  bool Has(std::string_view name) const;
  std::optional<std::string> Read(std::string_view name) const;
  /// The file as the last `Replace` of an earlier run left it, for when it has been damaged since: from the newest copy
  /// that holds it. The spare is not flushed, so check that it is whole.
  std::optional<std::string> LastGood(std::string_view name) const;
  /// The copies of an earlier run, newest first; the journal's comes first of two of the same change.
  const std::vector<Copy>& Copies() const { return copies_; }
  /// Keeps the journal and the spare aside, for someone to look into, before what is written next would replace them.
  bool SetCopiesAside();

  /// Makes the folder hold `files`, the whole set, writing only those that differ in more than their line endings.
  /// Returns the names written, or none on a failure, which the next call makes good. The first call of a run waits for
  /// its flush, so make it during start-up.
  std::optional<std::vector<std::string>> Replace(const FileViews& files);
  /// Why the last `Replace` failed; `None` once one has succeeded.
  WriteFault LastFault() const { return lastFault_; }
  /// The number of the change that the last successful `Replace` made, or found the folder holding already.
  uint64_t LastChange() const { return lastNumber_; }
  /// Whether change `number` would survive a power cut, once its copy has been flushed off the frame loop.
  bool IsDurable(uint64_t number) const { return flushedNumber_ >= number; }
  /// Removes the folder and its journal.
  bool Remove();
  void WaitForFlush() { flusher_.Wait(); }

 private:
  struct File {
    /// Shared with the flusher.
    std::shared_ptr<const std::string> text;
    /// The number of the change that gave it this text.
    uint64_t changedIn = 0;
    /// Of the file in the folder, when that was last seen to hold this text.
    std::optional<FileStamp> stamp;
  };
  using Files = std::map<std::string, File, std::less<>>;

  static FileViews ChangedAfter(uint64_t number, const Files& files);
  bool StandsIn(std::string_view name) const;
  /// Takes the new text, and tells whether the folder has it already.
  bool Update(const std::string& name, std::string_view text);
  bool Commit(const std::vector<std::string>& changed);
  void SetFoldersInsideAside();
  /// Sets the journal aside when it stands in the way; false when it does not, or cannot be moved.
  bool MendJournal();
  bool FlushFull(uint64_t number, const Files& files);
  /// Off the frame loop, after the journal's copy.
  void KeepSpares(uint64_t number, const Files& files);
  /// Reads what the spare holds, and sets it aside when something in it cannot be read.
  Copy ReadSpares();
  bool SetSparesAside();
  void Close();
  std::string PathOf(std::string_view name) const;
  std::string SpareOf(std::string_view name) const;

  Disk& disk_;
  const std::string parent_;
  const std::string folder_;
  const std::string spares_;
  const Journal journal_;
  Journal::Findings found_;
  std::vector<Copy> copies_;
  Files files_;
  uint64_t lastNumber_;
  std::atomic<uint64_t> flushedNumber_ = 0;
  /// The spares hold every file as of this change.
  std::atomic<uint64_t> sparedNumber_ = 0;
  bool isInUse_ = false;
  /// The last `Replace` of this run succeeded, so the folder and the journal agree.
  bool isSettled_ = false;
  WriteFault lastFault_ = WriteFault::None;
  Flusher flusher_;
};

}  // namespace qv
