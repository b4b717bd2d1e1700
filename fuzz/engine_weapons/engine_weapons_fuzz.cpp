// Weapon classes (".wp" component streams) read into TGPWeaponStructure.
#include "engine/data/stream.h"
#include "engine/reflect/component_stream.h"
#include "engine/weapons/weapon_structure.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::TGPWeaponStructure w;
    w.IDFlyClass = 50;
    w.NumberOfStems = 3;
    w.AreaForStem = 20;
    w.TimeOfDelays = 300;
    w.SoundID = -1;
    w.Corky = true;
    gp::TMemoryStream s;
    gp::reflect::WriteComponentRecord(s, gp::reflect::CaptureRecord(w));
    return s.Bytes();
  }();
  gp::TMemoryStream s(fuzzing::Input(data, size, fixture));
  try {
    gp::TGPWeaponStructure w;
    gp::reflect::ReadComponent(s, w);
  } catch (const gp::Exception&) {
  }
  return 0;
}
