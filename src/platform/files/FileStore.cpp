/*
 * Turns names into paths under the root and passes them to the `Disk`. `PathOf` is the gate: a
 * name that would leave the root gives an empty path, and `Replace`, `Append` and `Remove` stop
 * there. Sets of files are opened on first request and then kept.
 */
#include "platform/files/FileStore.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/files/Disk.h"
#include "platform/files/FileSet.h"

namespace qv {
namespace {

// Refuses even a ".." that cancels out, as in "a/../b", and a name for the root itself, such as
// ".". A NUL is refused because a C path would end at it.
bool StaysInside(std::string_view name) {
  const std::filesystem::path path(name);
  return !name.empty() && name.find('\0') == std::string_view::npos && path.is_relative() &&
         path.lexically_normal() != "." && std::ranges::none_of(path, [](const auto& step) { return step == ".."; });
}

std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

FileStore::FileStore(std::string root, std::shared_ptr<Disk> disk) : root_(std::move(root)), disk_(std::move(disk)) {}

// The sets refer to `*disk_`; being declared after it, they are destroyed before it.
FileStore::~FileStore() = default;

std::string FileStore::PathOf(std::string_view name) const {
  return StaysInside(name) ? root_ + "/" + std::string(name) : std::string();
}

bool FileStore::Exists(std::string_view name) const { return disk_->Exists(PathOf(name)); }

std::optional<std::string> FileStore::Read(std::string_view name, size_t limit) const {
  return disk_->Read(PathOf(name), limit);
}

int64_t FileStore::WriteTime(std::string_view name) const {
  return disk_->Stamp(PathOf(name)).value_or(FileStamp()).changedNanoseconds;
}

std::vector<std::string> FileStore::List(std::string_view folder) const { return disk_->List(PathOf(folder)); }

bool FileStore::Replace(std::string_view name, std::string_view bytes) {
  const std::string path = PathOf(name);
  if (path.empty()) return false;
  const std::string folder = FolderOf(path);
  const std::string draft = path + ".new";
  // The draft is flushed before the rename, so that a power cut cannot leave the name on text that
  // was not yet stored. The rename changes the folder, which is why that is flushed afterwards.
  if (disk_->CreateFolders(folder) && disk_->Write(draft, bytes) && disk_->Flush(draft) && disk_->Rename(draft, path)) {
    return disk_->Flush(folder);
  }
  disk_->Remove(draft);
  return false;
}

bool FileStore::Append(std::string_view name, std::string_view bytes) {
  const std::string path = PathOf(name);
  return !path.empty() && disk_->CreateFolders(FolderOf(path)) && disk_->Append(path, bytes);
}

bool FileStore::Rename(std::string_view from, std::string_view to) { return disk_->Rename(PathOf(from), PathOf(to)); }

bool FileStore::Remove(std::string_view name) { return StaysInside(name) && disk_->Remove(PathOf(name)); }

bool FileStore::KeepAside(std::string_view name) {
  const std::string aside = std::string(name) + ".bad";
  // One ".bad" is kept per name: the earlier one has to go before the rename is tried.
  return Remove(aside) && Rename(name, aside);
}

FileSet& FileStore::Set(std::string_view folder) {
  std::unique_ptr<FileSet>& set = sets_[std::string(folder)];
  if (!set) set = std::make_unique<FileSet>(*disk_, root_, folder);
  return *set;
}

}  // namespace qv
