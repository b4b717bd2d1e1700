// The settings file reader on arbitrary bytes: the values it gives are written and read back
// unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const platform::SettingsValues values = platform::ParseSettings(bytes);
  for (const auto& [name, value] : values) {
    if (name.empty() || (value.isNumber && !value.text.empty())) abort();
  }
  if (platform::ParseSettings(platform::FormatSettings(values)) != values) abort();
  return 0;
}
