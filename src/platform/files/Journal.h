#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files/Snapshot.h"

namespace qv {

class Disk;

/// What a `FileSet` keeps beside its folder so that it can be put right, in files that carry a checksum:
///
///     <n>.pending   change n is being made; holds every file that differs from the last flushed "full"
///     <n>.done      the same, once the folder has all of it
///     <n>.full      all the files as of change n, flushed; makes every older entry needless
///     in-use        the folder has unflushed changes; holds the machine's boot id
class Journal {
 public:
  struct Findings {
    /// As of the newest change that the journal has whole.
    FileTexts files;
    /// The change that `files` are of, which is older than `lastNumber` when the newest entry is not whole.
    uint64_t filesNumber = 0;
    uint64_t lastNumber = 0;
    /// A change was left half made, or the machine has restarted with the folder in use.
    bool isFolderTorn = false;
    /// An entry older than the newest is not whole, which no kill leaves behind.
    bool isDamaged = false;
  };

  Journal(Disk& disk, std::string folder);

  Findings Read() const;

  bool Begin(uint64_t number, const FileViews& files) const;
  /// Replaces a file of the set in one step, unflushed.
  bool Put(const std::string& path, std::string_view text) const;
  bool Finish(uint64_t number) const;
  /// Slow, and safe to call off the main thread.
  bool FlushFull(uint64_t number, const FileViews& files) const;

  bool MarkInUse() const;
  void MarkClosed() const;
  bool Remove() const;
  /// Something stands where the journal's files belong that it cannot use: a file for its folder, a folder for one
  /// of its files, or a file that cannot be read.
  bool IsBroken() const;
  /// Renames the journal, for someone to look into, so that a new one can begin.
  bool SetAside() const;
  const std::string& Folder() const { return folder_; }

 private:
  std::string PathOf(std::string_view name) const;
  std::string EntryPath(uint64_t number, std::string_view kind) const;
  bool MayHaveLostPower() const;

  Disk& disk_;
  const std::string folder_;
};

}  // namespace qv
