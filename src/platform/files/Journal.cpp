/*
 * Records changes to a set of files as numbered entries in one folder, and works out from them
 * what the set should hold. A change goes through `Begin`, `Put` for its files, then `Finish`;
 * `FlushFull` gathers the whole set into one flushed entry and drops the older ones. The object
 * remembers nothing between calls, so `Read` goes by what is on the disk.
 */
#include "platform/files/Journal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/FileReading.h"
#include "platform/files/Disk.h"

namespace qv {
namespace {

// `Read` tests for ".pending" and ".full"; a numbered file with another ending counts as a
// finished change.
constexpr std::string_view kPending = ".pending";
constexpr std::string_view kDone = ".done";
constexpr std::string_view kFull = ".full";
// This name and the draft's must not begin with a number, or `NumberOf` would take them for
// entries.
constexpr std::string_view kInUse = "in-use";
constexpr std::string_view kDraft = "draft";
constexpr std::string_view kAside = ".bad";
/// An entry may hold every file of the set.
constexpr size_t kEntryLimit = 4 * file_limit::kDataFile;

struct Entry {
  uint64_t number = 0;
  bool isPending = false;
  FileTexts files;
};

/// 0 for a file that is no entry.
uint64_t NumberOf(std::string_view name) {
  uint64_t number = 0;
  std::from_chars(name.data(), name.data() + name.size(), number);
  return number;
}

}  // namespace

Journal::Journal(Disk& disk, std::string folder) : disk_(disk), folder_(std::move(folder)) {}

Journal::Findings Journal::Read() const {
  Findings findings;
  Entry full, change;
  bool isLastWhole = true;
  for (const std::string& name : disk_.List(folder_)) {
    const uint64_t number = NumberOf(name);
    if (number == 0) continue;
    findings.lastNumber = number;
    // Looks back at the entry before this one. With 5 broken and 6 whole the journal is damaged;
    // with 6 broken and nothing after it, it is not.
    findings.isDamaged |= !isLastWhole;
    std::optional<FileTexts> files = UnpackSnapshot(disk_.Read(PathOf(name), kEntryLimit).value_or(""));
    isLastWhole = files.has_value();
    // The names come in rising order, so the newest whole entry of each kind remains. A broken one
    // replaces nothing.
    if (files) (name.ends_with(kFull) ? full : change) = {number, name.ends_with(kPending), std::move(*files)};
  }
  if (change.number > full.number) findings.files = std::move(change.files);
  // `merge` leaves names that are there already. If full 4 holds a and b, and change 6 holds b,
  // the result is a from 4 and b from 6.
  findings.files.merge(full.files);
  if (!findings.files.empty()) findings.filesNumber = std::max(change.number, full.number);
  findings.isFolderTorn = !findings.files.empty() && (change.isPending || MayHaveLostPower());
  return findings;
}

bool Journal::Begin(uint64_t number, const FileViews& files) const {
  const std::string path = EntryPath(number, kPending);
  if (disk_.CreateFolders(folder_) && disk_.Write(path, PackSnapshot(files))) return true;
  disk_.Remove(path);
  return false;
}

bool Journal::Put(const std::string& path, std::string_view text) const {
  // A kill during the write harms the draft alone, which `Read` passes over.
  return disk_.Write(PathOf(kDraft), text) && disk_.Supplant(PathOf(kDraft), path);
}

bool Journal::Finish(uint64_t number) const {
  return disk_.Rename(EntryPath(number, kPending), EntryPath(number, kDone));
}

bool Journal::FlushFull(uint64_t number, const FileViews& files) const {
  const std::string path = EntryPath(number, kFull);
  // The text and then its name must be on the disk before the older entries go, since until then
  // those are the copy to fall back on.
  if (!disk_.Write(path, PackSnapshot(files)) || !disk_.Flush(path) || !disk_.Flush(folder_)) {
    disk_.Remove(path);
    return false;
  }
  for (const std::string& name : disk_.List(folder_)) {
    // For number 7 this removes 5 and 6 but keeps a change 8 that was begun meanwhile. The mark
    // and the draft have number 0 and stay.
    if (NumberOf(name) != 0 && NumberOf(name) < number) disk_.Remove(PathOf(name));
  }
  return true;
}

// Only the mark's name has to be flushed: were its text lost, it would match no boot id, as it must after a power cut.
bool Journal::MarkInUse() const { return Put(PathOf(kInUse), disk_.BootId()) && disk_.Flush(folder_); }

// Without the mark the next `Read` rules out a power cut, so flush the folder first.
void Journal::MarkClosed() const { disk_.Remove(PathOf(kInUse)); }

bool Journal::Remove() const { return disk_.Remove(folder_); }

bool Journal::IsBroken() const {
  if (!disk_.Exists(folder_)) return false;
  if (!disk_.CreateFolders(folder_)) return true;
  const auto isUnreadable = [this](const std::string& name) {
    return (name == kDraft || name == kInUse || NumberOf(name) != 0) && !disk_.Read(PathOf(name), kEntryLimit);
  };
  return std::ranges::any_of(disk_.List(folder_), isUnreadable);
}

bool Journal::SetAside() const {
  const std::string aside = folder_ + std::string(kAside);
  return disk_.Remove(aside) && disk_.Rename(folder_, aside);
}

bool Journal::MayHaveLostPower() const {
  const std::string bootId = disk_.BootId();
  // With no boot id to compare, a mark left behind counts as a power cut.
  return disk_.Exists(PathOf(kInUse)) && (bootId.empty() || disk_.Read(PathOf(kInUse), bootId.size()) != bootId);
}

std::string Journal::PathOf(std::string_view name) const { return fmt::format("{}/{}", folder_, name); }

/// Padded, so that names sort by number.
std::string Journal::EntryPath(uint64_t number, std::string_view kind) const {
  return PathOf(fmt::format("{:012}{}", number, kind));
}

}  // namespace qv
