#pragma once

#include <optional>
#include <string>
#include <vector>

#include "drive/DriveOptions.h"
#include "engine/core/Fields.h"

namespace qv::drive {

struct Line {
  std::string file;
  int number = 0;
  std::string text;
  /// How many includes deep it lies.
  int depth = 0;
  QV_FIELDS(file, number, text, depth)

  std::string Describe() const;
};

/// A script in progress: all that has to outlive the process at a `restart`.
struct Script {
  /// `path` is "-" for the standard input, which is read one line at a time so that a program can converse with it.
  static Script Open(const std::string& path, DriveOptions options);

  /// `name` stands for the file in reports.
  static Script FromText(const std::string& name, const std::string& text, DriveOptions options);

  std::optional<Line> Next();
  /// The same, but of the standard input only a line that has already come.
  std::optional<Line> NextWithoutWaiting();
  /// Puts a file's lines next; `path` is relative to the including file.
  void Include(const std::string& path, const Line& from);

  DriveOptions options;
  std::string temporaryFolder;
  /// In reverse: the last one runs next.
  std::vector<Line> pending;
  /// The lines so far that describe the outside world.
  std::vector<Line> world;
  bool readsInput = false;
  int inputLinesRead = 0;
  QV_FIELDS(options, temporaryFolder, pending, world, readsInput, inputLinesRead)
};

}  // namespace qv::drive
