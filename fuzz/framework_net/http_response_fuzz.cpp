// Whatever a server sends back is parsed without a crash, and a body is never longer than the answer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "framework/net/http_response.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string raw(reinterpret_cast<const char*>(data), size);
  Vexa::HTTPResponse response = Vexa::ParseHTTPResponse(raw);
  if (response.body.size() > raw.size()) std::abort();
  return 0;
}
