#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qv {

class FileStore;

/// The key-value settings of this installation: "settings.json", a flat object, written through at once.
class SettingsStore {
 public:
  explicit SettingsStore(FileStore& files);
  ~SettingsStore();

  bool Has(std::string_view key) const;
  /// `fallback` also when the key holds a value of another kind.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  /// False when the file could not be written; the value holds for this run, and the next write tries again.
  bool SetInt(std::string_view key, int value);
  bool SetString(std::string_view key, std::string_view value);
  bool DeleteAll();
  /// Makes good an earlier failed write, if there was one.
  bool WritePending();

  /// The file was once there but unreadable, so a missing key does not prove that it was never set.
  bool WereLost() const;
  /// What the lost file held has been put back, so once the settings are written whole again they were not lost.
  bool EndLoss();

 private:
  struct Values;

  template <class T>
  bool Set(std::string_view key, const T& value);

  FileStore& files_;
  std::unique_ptr<Values> values_;
  bool isPending_ = false;
  bool isFailing_ = false;
};

}  // namespace qv
