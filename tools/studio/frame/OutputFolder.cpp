#include "studio/frame/OutputFolder.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace qv::studio {

namespace fs = std::filesystem;

namespace {

/// Lines of "<digest> <file>". While a build runs it appends, and a file's last line holds.
constexpr auto kLedger = ".ledger";
/// Stands for the digest of a job whose installation has begun: if the build ends there, no job matches it.
constexpr auto kUnfinished = "-";

void LinkOrCopy(const Path& from, const Path& to) {
  fs::create_directories(to.parent_path());
  fs::remove(to);
  std::error_code error;
  fs::create_hard_link(from, to, error);
  if (error) fs::copy_file(from, to);
}

}  // namespace

OutputFolder::OutputFolder(Path folder) : folder_(std::move(folder)) {
  fs::create_directories(folder_);
  std::ifstream ledger(folder_ / kLedger);
  for (std::string digest, file; std::getline(ledger, digest, ' ') && std::getline(ledger, file);) {
    digestByFile_[file] = digest;
    filesByDigest_[digest].push_back(file);
  }
}

bool OutputFolder::Keep(const std::string& digest) {
  const auto files = filesByDigest_.find(digest);
  if (files == filesByDigest_.end()) return false;
  const auto inPlace = [&](const std::string& file) {
    return digestByFile_[file] == digest && fs::exists(folder_ / file);
  };
  if (!std::ranges::all_of(files->second, inPlace)) return false;
  for (const auto& file : files->second) Claim(file);
  return true;
}

void OutputFolder::Install(const std::string& digest, const Path& outputs) {
  std::vector<std::string> files;
  for (const Path& file : ListFiles(outputs)) files.push_back(file.lexically_relative(outputs).string());

  const std::scoped_lock lock(mutex_);
  std::ofstream ledger(folder_ / kLedger, std::ios::app);
  for (const auto& file : files) {
    Claim(file);
    ledger << kUnfinished << ' ' << file << std::endl;
    LinkOrCopy(outputs / file, folder_ / file);
  }
  for (const auto& file : files) digestByFile_[file] = digest;
}

void OutputFolder::RemoveStale() {
  std::erase_if(digestByFile_, [this](const auto& entry) {
    if (claimed_.contains(entry.first)) return false;
    // Removing a folder fails while it holds anything, which ends the climb.
    std::error_code error;
    Path path = entry.first;
    while (!path.empty() && fs::remove(folder_ / path, error)) path = path.parent_path();
    return true;
  });
}

void OutputFolder::SaveLedger() const {
  std::string text;
  for (const auto& [file, digest] : digestByFile_) text += fmt::format("{} {}\n", digest, file);
  WriteFile(folder_ / kLedger, text);
}

void OutputFolder::Claim(const std::string& file) {
  if (!claimed_.insert(file).second) throw std::runtime_error(file + " is written by two jobs");
}

}  // namespace qv::studio
