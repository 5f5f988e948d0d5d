#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// Differs once a file has been written again.
struct FileStamp {
  int64_t size = 0;
  int64_t changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The machine's file system, one primitive at a time; each returns false when it fails. Game code writes through
/// `FileStore` and `FileSet`, and tests override these to fail or cut off any step. They are also called
/// off the main thread.
class Disk {
 public:
  virtual ~Disk() = default;

  /// False only when there is certainly nothing at `path`.
  virtual bool Exists(const std::string& path);
  /// None also when the file holds more than `limit` bytes.
  virtual std::optional<std::string> Read(const std::string& path, size_t limit);
  virtual std::optional<FileStamp> Stamp(const std::string& path);
  /// The names in a folder, sorted; none when it is missing.
  virtual std::vector<std::string> List(const std::string& folder);

  virtual bool Write(const std::string& path, std::string_view bytes);
  virtual bool Append(const std::string& path, std::string_view bytes);
  /// Replaces `to` in one step.
  virtual bool Rename(const std::string& from, const std::string& to);
  /// The same for a `draft` that need not survive a power cut yet: a plain rename has the file system write it out
  /// first.
  virtual bool Supplant(const std::string& draft, const std::string& path);
  /// Removes a file, or a folder with all in it; succeeds when there is none.
  virtual bool Remove(const std::string& path);
  virtual bool CreateFolders(const std::string& path);
  /// Returns once a file's bytes, or a folder's names, would survive a power cut.
  virtual bool Flush(const std::string& path);

  /// Changes whenever the machine restarts, and so whenever unflushed writes may have been lost; empty when unknown.
  virtual std::string BootId();

  /// Why the last call on this thread that failed did so, as an `errno` value; 0 after `ClearError`.
  static int LastError();
  static void ClearError();

 protected:
  /// Notes `error` as the cause, and returns false.
  static bool Fail(int error);
};

}  // namespace qv
