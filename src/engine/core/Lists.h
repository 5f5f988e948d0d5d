#pragma once

#include <algorithm>
#include <iterator>
#include <vector>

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
template <class T, class Value>
bool RemoveFirst(std::vector<T>& list, const Value& value) {
  const int index = IndexOf(list, value);
  if (index >= 0) list.erase(list.begin() + index);
  return index >= 0;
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
