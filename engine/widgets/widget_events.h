#pragma once
// The widgets' key event as a published property (the other events use EventProperty of
// published.h): a bound handler gets the key code in args.a, the shift state in args.b and the
// key itself in args.data (a uint16_t it may change).
#include <string>

#include "engine/core/published.h"
#include "engine/kernel/world.h"

namespace gp {

inline constexpr const char* kKeyEvent = "TKeyEvent";

template <>
struct TEventCaller<void(TGPStructure*, uint16_t&, uint32_t)> {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender, uint16_t& key, uint32_t shift) const {
    reflect::EventArgs args;
    args.a = key;
    args.b = shift;
    args.data = &key;
    ref(sender, args);
  }
};

// The control's OnGPKeyDown, published by class T.
template <typename T>
reflect::PropertyInfo KeyEventProperty(const std::string& name) {
  using Caller = TEventCaller<void(TGPStructure*, uint16_t&, uint32_t)>;
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Method;
  p.eventType = kKeyEvent;
  p.getMethod = [](const reflect::Reflected& o) {
    const auto* caller = static_cast<const T&>(o).OnGPKeyDown.template target<Caller>();
    return caller != nullptr ? caller->ref : reflect::MethodRef{};
  };
  p.setMethod = [](reflect::Reflected& o, const reflect::MethodRef& ref) {
    auto& slot = static_cast<T&>(o).OnGPKeyDown;
    if (ref) {
      slot = Caller{ref};
    } else {
      slot = nullptr;
    }
  };
  return p;
}

}  // namespace gp
