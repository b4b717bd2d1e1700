#pragma once
// Class lists: the names of the object, map-element, cursor, effect and HUD-panel classes by
// class id, read from a "GP_R" stream (a file or the archive item "Strings.PixSetGP").
#include <array>
#include <string>

#include "engine/data/stream.h"

namespace gp {

struct ClassLists {
  std::array<std::string, 166> units;
  std::array<std::string, 17> elements;
  std::array<std::string, 20> cursors;
  std::array<std::string, 35> effects;
  std::array<std::string, 120> interfaces;
};
inline constexpr int32_t kClassListEnd = 7777;
inline constexpr double kClassListVersion = 1.2;

// The program-wide lists.
ClassLists& GlobalClassLists();

// Name of class id k (1-based) of a list; empty outside it.
template <size_t N>
const std::string& ClassName(const std::array<std::string, N>& list, int id) {
  static const std::string none;
  return id >= 1 && id <= static_cast<int>(N) ? list[static_cast<size_t>(id - 1)] : none;
}

// Reads a class-list stream into `lists`, overwriting entry by entry: 0, -2 for a wrong
// signature, -1 for a wrong version. A stream that ends inside the lists (a missing end
// marker, a length past the end) raises EReadError.
int ReadClassLists(TStream& stream, ClassLists& lists);
// From the archive at its position, or from the file: 0, or EFLReadHeder
// "Ошибка загрузки списка классов" for a bad header; read and open errors propagate.
int LoadClassLists(const std::string& fileName, TStream* archive, ClassLists& lists = GlobalClassLists());

// The stream form of lists (names in order up to the last non-empty one of each list).
std::string WriteClassLists(const ClassLists& lists);

}  // namespace gp
