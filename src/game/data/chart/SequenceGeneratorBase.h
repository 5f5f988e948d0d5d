#pragma once

#include <optional>
#include <vector>

#include "game/data/chart/MidiNote.h"

namespace qv::Tessaline {

struct SongItem;

/// Makes a chart's notes without a person.
class SequenceGeneratorBase {
 public:
  virtual ~SequenceGeneratorBase() = default;

  virtual std::optional<std::vector<MidiNote>> OnGenerateSequence(const SongItem* songItem) = 0;
};

}  // namespace qv::Tessaline
