// Class-list streams.
#include "engine/data/class_lists.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::ClassLists lists;
    lists.units[0] = "Paddle";
    lists.units[1] = "Ball";
    lists.cursors[0] = "Arrow";
    lists.interfaces[0] = "Hud";
    return gp::WriteClassLists(lists);
  }();
  gp::TMemoryStream s(fuzzing::Input(data, size, fixture));
  gp::ClassLists lists;
  try {
    gp::ReadClassLists(s, lists);
  } catch (const gp::Exception&) {
  }
  return 0;
}
