#pragma once
// A stream that carries the version number of the data being read, for record readers that
// decide by version which fields are present.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/stream.h"

namespace gp {

class TMissionStream : public TStreamAdapter {
 public:
  // A file stream (EFOpenError when the file cannot be opened).
  TMissionStream(const std::string& path, uint16_t mode) : TStreamAdapter(std::make_unique<TFileStream>(path, mode)) {}
  explicit TMissionStream(std::unique_ptr<TStream> inner) : TStreamAdapter(std::move(inner)) {}
  int32_t Version() const { return version_; }
  void SetVersion(int32_t version) { version_ = version; }

 private:
  int32_t version_ = 0;
};

}  // namespace gp
