/*
 * Wraps a vector so that it is stored as a record with the single field `values`, yet can be
 * indexed and looped over like a list.
 */
#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qv::Tessaline {

template <class T>
struct ReorderableList {
  std::vector<T> values;
  QV_FIELDS(values)

  T& operator[](int index) { return values[index]; }
  // Nothing checks `index`, which must be from 0 to `Count()` - 1.
  const T& operator[](int index) const { return values[index]; }
  int Count() const { return static_cast<int>(values.size()); }

  auto begin() { return values.begin(); }
  auto end() { return values.end(); }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }
};

}  // namespace qv::Tessaline
