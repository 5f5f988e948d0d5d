/*
 * Lets the tables answer each lookup with a reference, even when nothing matches. The fallbacks
 * build on each other: a failed search goes to the front record, and an empty list to the shared
 * empty record. Results point into the list passed in, so it must outlive them.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Lists.h"
#include "engine/core/Random.h"

// How tables find and draw their records. Where a list is empty, they give an empty record.

namespace qv {

template <class T>
const T& EmptyRecord() {
  // One constant per type, which lives until the program ends, so references to it stay valid.
  static const T kEmpty{};
  return kEmpty;
}

template <class T>
const T& AtOrLast(const std::vector<T>& list, std::ptrdiff_t index) {
  // Of 3 records, index 5 gives the last. A negative index turns into a huge unsigned one and
  // gives the last too.
  return list.empty() ? EmptyRecord<T>() : list[std::min(static_cast<std::size_t>(index), list.size() - 1)];
}

template <class T>
const T& FrontOf(const std::vector<T>& list) {
  return AtOrLast(list, 0);
}

/// Null when nothing matches.
template <class T>
const T* FindFirst(const std::vector<T>& list, auto matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? nullptr : &*found;
}

template <class T>
std::vector<const T*> FindAll(const std::vector<T>& list, auto matches) {
  // Pointers avoid copying the records, but they dangle once the list is changed or destroyed.
  std::vector<const T*> found;
  for (const T& record : list) {
    if (matches(record)) found.push_back(&record);
  }
  return found;
}

template <class T>
const T& FirstOrFront(const std::vector<T>& list, auto member, const auto& key) {
  const T* found = FindBy(list, member, key);
  return found ? *found : FrontOf(list);
}

template <class T>
const T& LastOrFront(const std::vector<T>& list, auto matches) {
  // Searching backwards finds the last match first.
  const auto found = std::find_if(list.rbegin(), list.rend(), matches);
  return found == list.rend() ? FrontOf(list) : *found;
}

template <class T>
const T& LastOrFront(const std::vector<T>& list, auto member, const auto& key) {
  return LastOrFront(list, [&](const T& record) { return record.*member == key; });
}

template <class T>
const T& DrawOne(const std::vector<T>& list) {
  // The empty case is handled here, so that `Pick` always has something to draw from.
  return list.empty() ? EmptyRecord<T>() : Random::Shared().Pick(list);
}

/// Up to `count` of the candidates, each at most once, in the order drawn.
template <class T>
std::vector<T> DrawDistinct(std::vector<T> candidates, int count) {
  // The list was taken by value, so the shuffle leaves the caller's order alone.
  Random::Shared().Shuffle(candidates);
  // From 5 candidates, a count of 3 keeps 3, 8 keeps 5 and -1 keeps none.
  candidates.resize(std::clamp(count, 0, Count(candidates)));
  return candidates;
}

}  // namespace qv
