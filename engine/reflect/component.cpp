#include "engine/reflect/component.h"

namespace gp::reflect {

const ClassInfo& TComponent::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<TComponent>("TComponent").Field("Name", &TComponent::Name).Field("Tag", &TComponent::Tag).Build();
  return info;
}

}  // namespace gp::reflect
