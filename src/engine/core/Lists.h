#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/core/Work.h"

namespace qv {

template <class List>
int Count(const List& list) {
  return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
  return index >= 0 && index < Count(list);
}

/// The position of the first equal element, or -1.
template <class T, class Value>
int IndexOf(const std::vector<T>& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

template <class T, class Value>
bool Contains(const std::vector<T>& list, const Value& value) {
  return IndexOf(list, value) >= 0;
}

/// Removes the first equal element and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
  const auto found = std::find(list.begin(), list.end(), value);
  Work::Count(static_cast<std::uint64_t>(std::distance(list.begin(), found)) + 1);
  const bool isFound = found != list.end();
  if (isFound) list.erase(found);
  return isFound;
}

/// Removes an element that the list holds once, and tells whether it was there. It looks from both ends at once, so
/// that taking out the oldest or the newest of many is quick.
template <class List, class Value>
bool RemoveOnce(List& list, const Value& value) {
  auto front = list.begin();
  auto back = list.end();
  while (front != back) {
    Work::Count(1);
    if (*front == value) return list.erase(front), true;
    if (*--back == value) return list.erase(back), true;
    if (front != back) ++front;
  }
  return false;
}

/// The first element whose `member` equals `value`, or null.
template <class List, class Member, class Value>
auto FindBy(List& list, Member member, const Value& value) -> decltype(&*std::begin(list)) {
  for (auto& element : list) {
    if (element.*member == value) return &element;
  }
  return nullptr;
}

}  // namespace qv
