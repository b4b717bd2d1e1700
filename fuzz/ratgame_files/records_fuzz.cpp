// The top-ten reader on arbitrary bytes: every table it gives is written and read back as the
// same table once written once, and a new entry keeps ten places.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ratgame/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quirapo::RecordTable read = quirapo::ParseRecords(bytes);
  // Writing maps what a file cannot hold (control characters) once; after that it is stable.
  const quirapo::RecordTable written = quirapo::ParseRecords(quirapo::FormatRecords(read));
  if (quirapo::ParseRecords(quirapo::FormatRecords(written)) != written) abort();
  quirapo::RecordTable entered = written;
  const long money = written.scores[4] < LONG_MAX ? written.scores[4] + 1 : written.scores[4];
  const int place = quirapo::RecordPlace(entered, money);
  if (place < 0 || place > quirapo::kRecordPlaces) abort();
  if (place > 0) {
    quirapo::InsertRecord(entered, place, "Ana", money);
    if (entered.names[place - 1] != "Ana" || entered.scores[place - 1] != money) abort();
  }
  return 0;
}
