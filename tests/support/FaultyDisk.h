#pragma once

#include <atomic>
#include <cerrno>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/files/Disk.h"

namespace qv {

/// Real files, on a disk that can fail, stop for good, or lose its power. Flushes are noted, not waited for.
class FaultyDisk final : public Disk {
 public:
  enum class Fault {
    /// One operation fails, and the disk carries on.
    Fail,
    /// The process is cut off: that operation and all later ones never happen.
    Stop,
  };

  /// The fault strikes the changing operation with this number, counted from 0 and from now, failing as the system
  /// would with `error`.
  void Arm(Fault fault, int operation, int error = EIO) {
    fault_ = fault;
    countdown_ = operation;
    error_ = error;
    hasStruck_ = false;
  }
  /// Every changing operation fails with `error`, until `Mend`.
  void FailAll(int error) {
    Arm(Fault::Fail, 0, error);
    isFailingAll_ = true;
  }
  bool HasStruck() const { return hasStruck_; }
  /// The flushes of every path that holds `part` fail, until `Mend`: what was written there waits for a power cut.
  void HoldFlushesOf(std::string part) {
    const std::lock_guard lock(mutex_);
    heldFlushes_ = std::move(part);
  }
  /// The file at `path` is there, but reading it fails as an I/O error, until `Mend`.
  void SpoilReadsOf(std::string path) {
    const std::lock_guard lock(mutex_);
    spoiled_ = std::move(path);
  }
  /// Makes the disk sound again for the next launch.
  void Mend() {
    {
      const std::lock_guard lock(mutex_);
      heldFlushes_.clear();
      spoiled_.clear();
    }
    isFailingAll_ = false;
    Arm(Fault::Fail, kNever);
  }

  /// Restarts the machine. Of the files whose bytes were not flushed, those that `isLost` picks come back empty.
  void CutPower(const std::function<bool(const std::string& path)>& isLost) {
    for (const std::string& path : std::exchange(unflushed_, {})) {
      if (Exists(path) && isLost(path)) Disk::Write(path, "");
    }
    ++boot_;
  }

  bool Write(const std::string& path, std::string_view bytes) override {
    if (IsStopped()) return false;
    const std::lock_guard lock(mutex_);
    unflushed_.insert(path);
    if (Proceeds()) return Disk::Write(path, bytes);
    Disk::Write(path, bytes.substr(0, bytes.size() / 2));
    return false;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return Proceeds() && Disk::Rename(from, to) && NoteMove(from, to);
  }
  bool Supplant(const std::string& draft, const std::string& path) override {
    return Proceeds() && Disk::Supplant(draft, path) && NoteMove(draft, path);
  }
  bool Flush(const std::string& path) override {
    if (refusesFlushes || !Proceeds() || !Exists(path)) return false;
    const std::lock_guard lock(mutex_);
    if (!heldFlushes_.empty() && path.find(heldFlushes_) != std::string::npos) return Fail(EIO);
    unflushed_.erase(path);
    return true;
  }
  std::optional<std::string> Read(const std::string& path, size_t limit) override {
    {
      const std::lock_guard lock(mutex_);
      if (path == spoiled_) {
        Fail(EIO);
        return std::nullopt;
      }
    }
    return Disk::Read(path, limit);
  }
  bool Append(const std::string& path, std::string_view bytes) override {
    return Proceeds() && Disk::Append(path, bytes);
  }
  bool Remove(const std::string& path) override { return Proceeds() && Disk::Remove(path); }
  bool CreateFolders(const std::string& path) override { return Proceeds() && Disk::CreateFolders(path); }
  std::string BootId() override { return std::to_string(boot_); }

  std::atomic<bool> refusesFlushes = false;

 private:
  static constexpr int kNever = -1;

  bool NoteMove(const std::string& from, const std::string& to) {
    const std::lock_guard lock(mutex_);
    unflushed_.erase(to);
    if (unflushed_.erase(from)) unflushed_.insert(to);
    return true;
  }
  bool IsStopped() const { return hasStruck_ && fault_ == Fault::Stop; }
  bool Proceeds() {
    if (IsStopped()) return Fail(error_);
    if (!isFailingAll_ && countdown_-- != 0) return true;
    hasStruck_ = true;
    return Fail(error_);
  }

  std::atomic<Fault> fault_ = Fault::Fail;
  std::atomic<int> countdown_ = kNever;
  std::atomic<int> error_ = EIO;
  std::atomic<bool> isFailingAll_ = false;
  std::atomic<bool> hasStruck_ = false;
  int boot_ = 0;
  std::mutex mutex_;
  std::set<std::string> unflushed_;
  std::string heldFlushes_;
  std::string spoiled_;
};

}  // namespace qv
