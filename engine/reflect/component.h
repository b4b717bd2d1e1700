#pragma once
// The root of the engine's stored components: a name and a tag, both published.
#include <cstdint>
#include <string>

#include "engine/reflect/reflect.h"

namespace gp::reflect {

class TComponent : public Reflected {
 public:
  std::string Name;
  int32_t Tag = 0;

  static const ClassInfo& StaticClass();
  const ClassInfo& Class() const override { return StaticClass(); }
  void SetInstanceName(const std::string& name) override { Name = name; }
  std::string InstanceName() const override { return Name; }
};

}  // namespace gp::reflect
