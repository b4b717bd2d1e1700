#pragma once
// Whole-file reading and atomic replacement, for every file the games write.
#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// The file's bytes; none when it cannot be read or is larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::string& path, size_t maxBytes = 64u << 20);

// Writes `bytes` to a temporary file beside `path`, flushes it and renames it over `path`.
// On any failure the old file stays as it was and false is returned.
bool WriteFileAtomically(const std::string& path, const std::string& bytes);

// write() until done, again after an interruption; false on an error. Async-signal-safe.
bool WriteAllToFd(int fd, const char* data, size_t length);

}  // namespace platform
