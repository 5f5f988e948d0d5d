/*
 * Gives makers and checks their file access and their two ways to report trouble. `ReadFile` and
 * `WriteFile` throw, while `Findings::Require` notes the problem and lets the caller decide
 * whether to go on.
 */
#include "studio/Studio.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace qv::studio {

namespace fs = std::filesystem;

// An empty field is left out together with its colon.
SourceError::SourceError(const Path& file, std::string_view field, std::string_view problem)
    : std::runtime_error(field.empty() ? fmt::format("{}: {}", file.string(), problem)
                                       : fmt::format("{}: {}: {}", file.string(), field, problem)) {}

bool Findings::Require(bool holds, std::string problem) {
  if (!holds) Add(std::move(problem));
  return holds;
}

std::string ReadFile(const Path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) throw SourceError(file, "", error.message());
  std::string bytes(size, '\0');
  std::ifstream stream(file, std::ios::binary);
  // Fewer bytes than the size just taken count as a failure, so no caller gets a partial file.
  if (!stream.read(bytes.data(), std::ssize(bytes))) throw SourceError(file, "", "cannot be read");
  return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  // Closing flushes what is still buffered, so a late write error shows in the test below.
  stream.close();
  if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
      files.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting keeps results repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace qv::studio
