#include "platform/files/FileSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/core/FileReading.h"
#include "engine/core/Log.h"

namespace qv {
namespace {

/// In the spare, beside the files: the change that they are all of.
constexpr std::string_view kSpareChange = ".change";
constexpr std::string_view kDraft = ".new";
constexpr std::string_view kAside = ".bad";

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
      spares_(folder_ + ".last"),
      journal_(disk, folder_ + ".journal"),
      found_(journal_.Read()),
      lastNumber_(found_.lastNumber) {
  // What it held whole stays in `found_`: the folder is whole, and those are the last good copies.
  if (found_.isDamaged && !found_.isFolderTorn) {
    if (journal_.SetAside()) Log::Warning("{} was damaged: it is kept aside, and a new one begun", journal_.Folder());
  } else {
    MendJournal();
  }
  if (disk_.Exists(folder_) && !disk_.CreateFolders(folder_) && disk_.Rename(folder_, folder_ + std::string(kAside))) {
    Log::Warning("Something stood where {} belongs: it is kept aside as {}{}", folder_, folder_, kAside);
  }
  SetFoldersInsideAside();
  Copy spare = ReadSpares();
  if (!found_.files.empty()) copies_.push_back({found_.filesNumber, found_.files});
  if (!spare.files.empty()) copies_.push_back(std::move(spare));
  std::ranges::stable_sort(copies_, std::greater(), &Copy::change);
  // A change number is never used twice, even when the journal was lost and the spare outlived it.
  for (const Copy& copy : copies_) lastNumber_ = std::max(lastNumber_, copy.change);
}

FileSet::~FileSet() {
  flusher_.Wait();
  if (isSettled_) Close();
}

// The set holds files alone: a folder among them, made where one of them belongs, would stop every change that
// writes that file, also the journal's changes that a launch puts back.
void FileSet::SetFoldersInsideAside() {
  for (const std::string& name : disk_.List(folder_)) {
    const std::string path = PathOf(name);
    if (name.ends_with(kAside) || !disk_.CreateFolders(path) || !disk_.Rename(path, path + std::string(kAside)))
      continue;
    Log::Warning("Something stood where {} belongs: it is kept aside as {}{}", path, path, kAside);
  }
}

bool FileSet::Exists() const { return found_.isFolderTorn || disk_.Exists(folder_); }

bool FileSet::Has(std::string_view name) const { return StandsIn(name) || disk_.Exists(PathOf(name)); }

std::optional<std::string> FileSet::Read(std::string_view name) const {
  if (!StandsIn(name)) return disk_.Read(PathOf(name), file_limit::kDataFile);
  return found_.files.find(name)->second;
}

std::optional<std::string> FileSet::LastGood(std::string_view name) const {
  for (const Copy& copy : copies_) {
    if (const auto file = copy.files.find(name); file != copy.files.end()) return file->second;
  }
  return std::nullopt;
}

bool FileSet::SetCopiesAside() {
  flusher_.Wait();
  const bool isJournalAside = !disk_.Exists(journal_.Folder()) || journal_.SetAside();
  const bool areSparesAside = !disk_.Exists(spares_) || SetSparesAside();
  isInUse_ = false;
  flushedNumber_ = sparedNumber_ = 0;
  return isJournalAside && areSparesAside;
}

std::optional<std::vector<std::string>> FileSet::Replace(const FileViews& files) {
  std::vector<std::string> changed;
  for (const auto& [name, text] : files) {
    if (!Update(name, text)) changed.push_back(name);
  }
  if (changed.empty() && isSettled_) return changed;

  Disk::ClearError();
  isSettled_ = Commit(changed) || (MendJournal() && Commit(changed));
  if (!isSettled_) {
    lastFault_ = FaultOf(Disk::LastError());
    if (lastFault_ == WriteFault::None) lastFault_ = WriteFault::Other;
    return std::nullopt;
  }
  lastFault_ = WriteFault::None;
  found_.isFolderTorn = false;
  if (flushedNumber_ != lastNumber_ || sparedNumber_ != lastNumber_) {
    flusher_.Post([this, number = lastNumber_, latest = files_] {
      if (flushedNumber_ != number) FlushFull(number, latest);
      KeepSpares(number, latest);
    });
  }
  return changed;
}

bool FileSet::Remove() {
  flusher_.Wait();
  found_ = {};
  copies_.clear();
  files_.clear();
  isInUse_ = isSettled_ = false;
  sparedNumber_ = 0;
  return journal_.Remove() && disk_.Remove(spares_) && disk_.Remove(folder_);
}

FileViews FileSet::ChangedAfter(uint64_t number, const Files& files) {
  FileViews views;
  for (const auto& [name, file] : files) {
    if (file.changedIn > number) views.emplace(name, *file.text);
  }
  return views;
}

bool FileSet::StandsIn(std::string_view name) const { return found_.isFolderTorn && found_.files.contains(name); }

bool FileSet::Update(const std::string& name, std::string_view text) {
  File& file = files_[name];
  if (!file.text || *file.text != text) file = {std::make_shared<const std::string>(text), lastNumber_ + 1};
  const std::optional<FileStamp> stamp = disk_.Stamp(PathOf(name));
  if (stamp && stamp == file.stamp) return true;
  const bool isStored = IsSameText(disk_.Read(PathOf(name), file_limit::kDataFile), *file.text);
  file.stamp = isStored ? stamp : std::nullopt;
  return isStored;
}

bool FileSet::Commit(const std::vector<std::string>& changed) {
  const uint64_t number = ++lastNumber_;
  if (!journal_.Begin(number, ChangedAfter(flushedNumber_, files_))) return false;
  // A copy to fall back on, and the mark, must both be safe before the first file changes unflushed.
  if (!isInUse_) isInUse_ = FlushFull(number, files_) && journal_.MarkInUse() && disk_.Flush(parent_);

  const auto put = [this](const std::string& name) { return journal_.Put(PathOf(name), *files_.at(name).text); };
  return isInUse_ && disk_.CreateFolders(folder_) && std::ranges::all_of(changed, put) && journal_.Finish(number);
}

bool FileSet::MendJournal() {
  flusher_.Wait();
  if (!journal_.IsBroken() || !journal_.SetAside()) return false;
  Log::Warning("{} could not be used: it is kept aside, and a new one begun", journal_.Folder());
  isInUse_ = false;
  flushedNumber_ = 0;
  return true;
}

bool FileSet::FlushFull(uint64_t number, const Files& files) {
  if (!journal_.FlushFull(number, ChangedAfter(0, files))) return false;
  flushedNumber_ = number;
  return true;
}

// Not flushed: after a power cut the journal's copy stands in, and the spares only where the journal has been lost.
// The change is noted only while the spares all hold it, so that a copy of two moments is never taken for one.
void FileSet::KeepSpares(uint64_t number, const Files& files) {
  const auto keep = [this](const auto& file) {
    const std::string draft = SpareOf(file.first) + std::string(kDraft);
    if (disk_.Write(draft, file.second) && disk_.Rename(draft, SpareOf(file.first))) return true;
    // On a full disk, a draft cut short would take the room that the next save needs.
    disk_.Remove(draft);
    return false;
  };
  if (!disk_.CreateFolders(spares_) && !(SetSparesAside() && disk_.CreateFolders(spares_))) return;
  const FileViews changed = ChangedAfter(sparedNumber_, files);
  if (!disk_.Remove(SpareOf(kSpareChange)) || !std::ranges::all_of(changed, keep)) return;
  const std::string text = std::to_string(number);
  if (keep(std::pair<std::string, std::string_view>(kSpareChange, text))) sparedNumber_ = number;
}

FileSet::Copy FileSet::ReadSpares() {
  Copy spare;
  bool isBroken = disk_.Exists(spares_) && !disk_.CreateFolders(spares_);
  for (const std::string& name : disk_.List(spares_)) {
    if (name.ends_with(kDraft)) continue;
    const std::optional<std::string> text = disk_.Read(SpareOf(name), file_limit::kDataFile);
    isBroken |= !text;
    if (!text) continue;
    if (name == kSpareChange) {
      std::from_chars(text->data(), text->data() + text->size(), spare.change);
    } else {
      spare.files.emplace(name, *text);
    }
  }
  if (isBroken && SetSparesAside())
    Log::Warning("{} could not be read: it is kept aside, and a new one begun", spares_);
  return spare;
}

bool FileSet::SetSparesAside() {
  const std::string aside = spares_ + std::string(kAside);
  sparedNumber_ = 0;
  return disk_.Remove(aside) && disk_.Rename(spares_, aside);
}

void FileSet::Close() {
  const auto flush = [this](const auto& file) { return disk_.Flush(PathOf(file.first)); };
  if (std::ranges::all_of(files_, flush) && disk_.Flush(folder_) && disk_.Flush(parent_)) journal_.MarkClosed();
}

std::string FileSet::PathOf(std::string_view name) const { return fmt::format("{}/{}", folder_, name); }

std::string FileSet::SpareOf(std::string_view name) const { return fmt::format("{}/{}", spares_, name); }

}  // namespace qv
