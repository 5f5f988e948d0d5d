#include "platform/files/FileSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/files/Disk.h"

namespace qv {
namespace {

constexpr std::string_view kPending = ".pending";
constexpr std::string_view kDone = ".done";

std::optional<uint64_t> SnapshotNumber(std::string_view name) {
  uint64_t number = 0;
  if (std::from_chars(name.data(), name.data() + name.size(), number).ec != std::errc()) return std::nullopt;
  return number;
}

std::string WithoutLineEndings(std::string text) {
  std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
  return text;
}

bool IsSameText(const std::optional<std::string>& stored, const std::string& text) {
  return stored && (*stored == text || WithoutLineEndings(*stored) == WithoutLineEndings(text));
}

}  // namespace

FileSet::FileSet(Disk& disk, const std::string& parent, std::string_view folder)
    : disk_(disk),
      parent_(parent),
      folder_(fmt::format("{}/{}", parent, folder)),
      journal_(folder_ + ".journal"),
      inUseMark_(journal_ + "/in-use") {
  ReadJournal();
}

FileSet::~FileSet() {
  flusher_.Wait();
  if (isSettled_) Close();
}

bool FileSet::Exists() const { return isFolderTorn_ || disk_.Exists(folder_); }

bool FileSet::Has(std::string_view name) const {
  return isFolderTorn_ ? earlier_.contains(name) : disk_.Exists(PathOf(name));
}

std::optional<std::string> FileSet::Read(std::string_view name) const {
  return isFolderTorn_ ? LastGood(name) : disk_.Read(PathOf(name));
}

std::optional<std::string> FileSet::LastGood(std::string_view name) const {
  const auto found = earlier_.find(name);
  return found == earlier_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::vector<std::string>> FileSet::Replace(const FileTexts& files) {
  std::vector<std::string> changed;
  for (const auto& [name, text] : files) {
    if (!IsSameText(disk_.Read(PathOf(name)), text)) changed.push_back(name);
  }
  if (changed.empty() && isSettled_) return changed;

  isSettled_ = Commit(files, changed);
  if (!isSettled_) return std::nullopt;
  isFolderTorn_ = false;
  flusher_.Post([this, number = lastNumber_] { FlushSnapshot(number); });
  return changed;
}

bool FileSet::Remove() {
  flusher_.Wait();
  earlier_.clear();
  isFolderTorn_ = isInUse_ = isSettled_ = false;
  return disk_.Remove(journal_) && disk_.Remove(folder_);
}

void FileSet::ReadJournal() {
  const std::vector<std::string> names = disk_.List(journal_);
  for (const std::string& name : names) lastNumber_ = std::max(lastNumber_, SnapshotNumber(name).value_or(0));

  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    if (!SnapshotNumber(*name)) continue;
    std::optional<FileTexts> files = UnpackSnapshot(disk_.Read(journal_ + "/" + *name).value_or(""));
    if (!files) continue;
    earlier_ = std::move(*files);
    const std::string bootId = disk_.BootId();
    const bool mayHaveLostPower = disk_.Exists(inUseMark_) && (bootId.empty() || disk_.Read(inUseMark_) != bootId);
    isFolderTorn_ = name->ends_with(kPending) || mayHaveLostPower;
    return;
  }
}

bool FileSet::Commit(const FileTexts& files, const std::vector<std::string>& changed) {
  const std::string pending = SnapshotPath(++lastNumber_, kPending);
  if (!disk_.CreateFolders(journal_) || !disk_.Write(pending, PackSnapshot(files))) {
    disk_.Remove(pending);
    return false;
  }
  if (!isInUse_) isInUse_ = MarkInUse(pending);
  const auto replace = [&](const std::string& name) { return Put(PathOf(name), files.at(name)); };
  return isInUse_ && disk_.CreateFolders(folder_) && std::ranges::all_of(changed, replace) &&
         disk_.Rename(pending, SnapshotPath(lastNumber_, kDone));
}

/// A snapshot to fall back on, and the mark, must both be safe before the first file changes unflushed.
bool FileSet::MarkInUse(const std::string& snapshot) {
  return disk_.Flush(snapshot) && disk_.Flush(journal_) && Put(inUseMark_, disk_.BootId()) && disk_.Flush(journal_) &&
         disk_.Flush(parent_);
}

bool FileSet::Put(const std::string& path, std::string_view text) {
  const std::string draft = journal_ + "/draft";
  return disk_.Write(draft, text) && disk_.Rename(draft, path);
}

void FileSet::FlushSnapshot(uint64_t number) {
  if (!disk_.Flush(SnapshotPath(number, kDone)) || !disk_.Flush(journal_)) return;
  for (const std::string& name : disk_.List(journal_)) {
    if (SnapshotNumber(name).value_or(number) < number) disk_.Remove(journal_ + "/" + name);
  }
}

void FileSet::Close() {
  const auto flush = [this](const std::string& name) { return disk_.Flush(PathOf(name)); };
  if (std::ranges::all_of(disk_.List(folder_), flush) && disk_.Flush(folder_) && disk_.Flush(parent_)) {
    disk_.Remove(inUseMark_);
  }
}

std::string FileSet::PathOf(std::string_view name) const { return fmt::format("{}/{}", folder_, name); }

/// Padded, so that names sort by number.
std::string FileSet::SnapshotPath(uint64_t number, std::string_view state) const {
  return fmt::format("{}/{:012}{}", journal_, number, state);
}

}  // namespace qv
