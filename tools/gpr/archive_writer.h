#pragma once
// Builds resource archives: collections of named items, each item's data in its own format.
// Used by gprpack and by the tests' fixtures.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace gpr {

struct ArchiveItem {
  std::string name;
  std::string data;
  // Data that holds absolute positions (level sets) is moved to the item's place in the file.
  std::function<void(std::string& data, int32_t offset)> relocate;
};

struct ArchiveCollection {
  std::string name;
  std::vector<ArchiveItem> items;
};

class ArchiveWriter {
 public:
  // The collection of that name (exact), appended when new.
  ArchiveCollection& Collection(const std::string& name);
  void Add(const std::string& collection, const std::string& item, const std::string& data,
           std::function<void(std::string&, int32_t)> relocate = {});
  const std::vector<ArchiveCollection>& Collections() const { return collections_; }

  // Header ("GPR", covered length, check value), root directory, collection directories, item
  // data in order, and four trailing zero bytes (a directory must not end the file).
  // `covered` bytes after the header are protected by the check value (clipped to the file).
  std::string Build(int32_t covered = 24) const;

 private:
  std::vector<ArchiveCollection> collections_;
};

// Little helpers for item data.
std::string Int32Bytes(int32_t value);
std::string LongStringBytes(const std::string& text);
// The archive's covered length and check value fields set again for `covered` bytes.
void SetCheckValue(std::string& archive, int32_t covered);

}  // namespace gpr
