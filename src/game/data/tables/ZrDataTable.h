#pragma once

#include <vector>

namespace qv {

/// A table that is mainly one list. The order of its records is part of its meaning.
template <class T>
struct ZrDataTable {
  std::vector<T> records;
};

}  // namespace qv
