#include "tools/gpr/archive_writer.h"

#include "engine/data/resource.h"
#include "engine/data/stream.h"

namespace gpr {

ArchiveCollection& ArchiveWriter::Collection(const std::string& name) {
  for (auto& c : collections_) {
    if (c.name == name) return c;
  }
  collections_.push_back({name, {}});
  return collections_.back();
}

void ArchiveWriter::Add(const std::string& collection, const std::string& item, const std::string& data,
                        std::function<void(std::string&, int32_t)> relocate) {
  Collection(collection).items.push_back({item, data, std::move(relocate)});
}

std::string Int32Bytes(int32_t value) {
  gp::TMemoryStream s;
  s.WriteInt32(value);
  return s.Bytes();
}

std::string LongStringBytes(const std::string& text) {
  gp::TMemoryStream s;
  gp::WriteLongString(s, text);
  return s.Bytes();
}

void SetCheckValue(std::string& archive, int32_t covered) {
  if (archive.size() < 16) return;
  int64_t available = static_cast<int64_t>(archive.size()) - 16;
  if (covered > available) covered = static_cast<int32_t>(available);
  if (covered < 0) covered = 0;
  uint16_t check = gp::ComputeCheckValue(archive.data() + 16, static_cast<size_t>(covered));
  std::string l = Int32Bytes(covered), v = Int32Bytes(check);
  archive.replace(8, 4, l);
  archive.replace(12, 4, v);
}

std::string ArchiveWriter::Build(int32_t covered) const {
  // Sizes first, so that every position is known before writing.
  auto directorySize = [](const std::vector<std::string>& names) {
    size_t size = 4;
    for (const auto& n : names) size += 4 + n.size() + 8;
    return size;
  };
  std::vector<std::string> rootNames;
  for (const auto& c : collections_) rootNames.push_back(c.name);
  size_t position = 16 + directorySize(rootNames);
  std::vector<size_t> collectionAt;
  for (const auto& c : collections_) {
    collectionAt.push_back(position);
    std::vector<std::string> names;
    for (const auto& i : c.items) names.push_back(i.name);
    position += directorySize(names);
  }
  std::vector<std::vector<size_t>> itemAt;
  for (const auto& c : collections_) {
    itemAt.emplace_back();
    for (const auto& i : c.items) {
      itemAt.back().push_back(position);
      position += i.data.size();
    }
  }

  gp::TMemoryStream s;
  s.WriteInt32(16);
  s.WriteBytes(std::string("\x03GPR", 4));
  s.WriteInt32(0);
  s.WriteInt32(0);
  s.WriteInt32(static_cast<int32_t>(collections_.size()));
  for (size_t k = 0; k < collections_.size(); ++k) {
    gp::WriteLongString(s, collections_[k].name);
    s.WriteInt32(static_cast<int32_t>(collectionAt[k]));
    s.WriteInt32(0);
  }
  for (size_t k = 0; k < collections_.size(); ++k) {
    const auto& items = collections_[k].items;
    s.WriteInt32(static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i) {
      gp::WriteLongString(s, items[i].name);
      s.WriteInt32(static_cast<int32_t>(itemAt[k][i]));
      s.WriteInt32(0);
    }
  }
  for (size_t k = 0; k < collections_.size(); ++k) {
    for (size_t i = 0; i < collections_[k].items.size(); ++i) {
      const ArchiveItem& item = collections_[k].items[i];
      if (item.relocate) {
        std::string moved = item.data;
        item.relocate(moved, static_cast<int32_t>(itemAt[k][i]));
        s.WriteBytes(moved);
      } else {
        s.WriteBytes(item.data);
      }
    }
  }
  s.WriteInt32(0);
  std::string bytes = s.Bytes();
  SetCheckValue(bytes, covered);
  return bytes;
}

}  // namespace gpr
