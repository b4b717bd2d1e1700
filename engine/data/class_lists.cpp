#include "engine/data/class_lists.h"

#include <cstring>

#include "engine/data/resource.h"

namespace gp {

ClassLists& GlobalClassLists() {
  static ClassLists lists;
  return lists;
}

namespace {

template <size_t N>
void ReadList(TStream& s, std::array<std::string, N>& list) {
  size_t next = 0;
  for (int32_t n = s.ReadInt32(); n != kClassListEnd; n = s.ReadInt32()) {
    if (n <= 0) continue;
    if (n > s.Remaining()) throw EReadError("Stream read error");
    std::string name(static_cast<size_t>(n), '\0');
    s.ReadBuffer(name.data(), n);
    if (next < N) list[next++] = std::move(name);
  }
}

template <size_t N>
void WriteList(TStream& s, const std::array<std::string, N>& list) {
  size_t last = N;
  while (last > 0 && list[last - 1].empty()) --last;
  for (size_t i = 0; i < last; ++i) {
    // An empty name takes no place when read, so it cannot stand between two others.
    if (list[i].empty()) throw EWriteError("Class list has an empty name before class " + std::to_string(i + 2));
    WriteLongString(s, list[i]);
  }
  s.WriteInt32(kClassListEnd);
}

}  // namespace

int ReadClassLists(TStream& s, ClassLists& lists) {
  char sig[5] = {};
  s.ReadBuffer(sig, 5);
  if (std::strncmp(sig, "GP_R", 5) != 0) return -2;
  if (s.ReadDouble() != kClassListVersion) return -1;
  ReadList(s, lists.units);
  ReadList(s, lists.elements);
  ReadList(s, lists.cursors);
  ReadList(s, lists.effects);
  ReadList(s, lists.interfaces);
  return 0;
}

int LoadClassLists(const std::string& fileName, TStream* archive, ClassLists& lists) {
  int result;
  if (archive) {
    result = ReadClassLists(*archive, lists);
  } else {
    TFileStream file(fileName, fm::OpenRead | fm::ShareDenyWrite);
    result = ReadClassLists(file, lists);
  }
  if (result != 0) throw EFLReadHeder("Ошибка загрузки списка классов");
  return 0;
}

std::string WriteClassLists(const ClassLists& lists) {
  TMemoryStream s;
  s.WriteBuffer("GP_R", 5);
  s.WriteDouble(kClassListVersion);
  WriteList(s, lists.units);
  WriteList(s, lists.elements);
  WriteList(s, lists.cursors);
  WriteList(s, lists.effects);
  WriteList(s, lists.interfaces);
  return s.Bytes();
}

}  // namespace gp
