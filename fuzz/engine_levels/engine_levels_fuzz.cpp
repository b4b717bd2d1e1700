// Level sets: header, interface record, index and every level record.
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "fuzz/engine_common/input.h"

namespace {
std::string Fixture() {
  gp::TRecordInterfaceGame ui;
  ui.name = "Set";
  gp::THierarchyOfInterface panel;
  panel.classId = 1;
  panel.children.push_back({2, {}, "c", {}});
  ui.panels = {panel};
  ui.texts = {"t"};
  gp::TStructureOfLevel level;
  level.nations.FindOrAdd(2).AddDescription(12).IDWeapon = "1";
  level.elements = {{1, 2}};
  level.name = "L";
  return gp::WriteLevelSet(gp::TLevelHeader::Make("ZQK", 11, "c"), ui, {}, {1, 2}, {0, 1}, {level, level});
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = Fixture();
  gp::TMissionStream stream(std::make_unique<gp::TMemoryStream>(fuzzing::Input(data, size, fixture)));
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 0, "");
  try {
    gp::TLevelStream levels("", &stream, header, gp::fm::OpenRead);
    for (int32_t i = 0; i < levels.GetLevelCount() && i < 32; ++i) levels.ReadLevel(i);
  } catch (const gp::Exception&) {
  }
  return 0;
}
