#pragma once
// Fuzz inputs for the engine's readers: the first byte chooses between the raw bytes and a
// valid fixture patched by the rest of the input (offset, value pairs), so that the search
// starts from well-formed files without seed files in the repository.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzing {

inline std::string Input(const uint8_t* data, size_t size, const std::string& fixture) {
  if (size == 0) return {};
  if ((data[0] & 1) == 0) return std::string(reinterpret_cast<const char*>(data + 1), size - 1);
  std::string bytes = fixture;
  size_t i = 1;
  if (data[0] & 2) bytes.resize(bytes.size() * (data[0] >> 2) / 64);  // truncate
  for (; i + 2 < size && !bytes.empty(); i += 3) {
    size_t at = (size_t(data[i]) << 8 | data[i + 1]) % bytes.size();
    bytes[at] = static_cast<char>(data[i + 2]);
  }
  return bytes;
}

}  // namespace fuzzing
