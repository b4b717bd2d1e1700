#pragma once
// Small list helpers shared by the engine's lists.
#include <algorithm>
#include <vector>

#include "engine/util/errors.h"

namespace gp {

// Appends item when it is not in the list and returns its index; -1 when it already was there.
template <typename T>
int AddUnique(std::vector<T>& list, const T& item) {
  if (std::find(list.begin(), list.end(), item) != list.end()) return -1;
  list.push_back(item);
  return static_cast<int>(list.size()) - 1;
}

// list[index] or EListError "List index out of bounds (%d)".
template <typename List>
auto& CheckedAt(List& list, long long index) {
  CheckListIndex(index, static_cast<long long>(list.size()));
  return list[static_cast<size_t>(index)];
}

}  // namespace gp
