// General object descriptions (".go" component streams) read into TGPGeneralObject, with the
// weapon list parsed from IDWeapon.
#include "engine/data/stream.h"
#include "engine/objects/general_object.h"
#include "engine/reflect/component_stream.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::TGPGeneralObject g(12);
    g.MDName = "boom.cpc";
    g.MaxSpeedUp = 1.5;
    g.ConnectWeapon = true;
    g.IDWeapon = "2\r\n3\r\n8";
    g.AddParamInt4 = 65535;
    gp::TMemoryStream s;
    gp::reflect::WriteComponentRecord(s, gp::reflect::CaptureRecord(g));
    return s.Bytes();
  }();
  gp::TMemoryStream s(fuzzing::Input(data, size, fixture));
  try {
    gp::TGPGeneralObject g(12);
    gp::reflect::ReadComponent(s, g);
    gp::ParseWeaponList(g);
  } catch (const gp::Exception&) {
  }
  return 0;
}
