// Component records: parsing, applying through the reflection tables and writing back.
#include "engine/data/animation.h"
#include "engine/reflect/component_stream.h"
#include "fuzz/engine_common/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = [] {
    gp::RegisterAnimationClasses();
    gp::TOneEffects e;
    e.fiReal = 2.5;
    e.IDClasse = "Boom";
    e.StyleImposition = gp::TStyleImposition::siScaling;
    gp::reflect::ComponentRecord r = gp::reflect::CaptureRecord(e);
    gp::reflect::ComponentRecord child;
    child.className = "TOneSlide";
    child.properties.emplace_back("IDSlide", gp::reflect::Value::Str("x"));
    r.children.push_back(child);
    gp::TMemoryStream s;
    gp::reflect::WriteComponentRecord(s, r);
    return s.Bytes();
  }();
  gp::TMemoryStream s(fuzzing::Input(data, size, fixture));
  try {
    gp::reflect::ComponentRecord r = gp::reflect::ReadComponentRecord(s);
    gp::TMemoryStream out;
    gp::reflect::WriteComponentRecord(out, r);
    gp::TOneEffects effects;
    gp::reflect::ApplyRecord(effects, r);
  } catch (const gp::Exception&) {
  }
  return 0;
}
