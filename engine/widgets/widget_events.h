#pragma once
// Events of the widgets as published properties: a bound handler (a published method with its
// object) is stored in the widget's event as a callable that remembers the binding, so that the
// property reads back what was bound.
#include <string>

#include "engine/core/structure.h"
#include "engine/kernel/world.h"
#include "engine/reflect/reflect.h"

namespace gp {

inline constexpr const char* kKeyEvent = "TKeyEvent";

struct TBoundNotify {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender) const { ref(sender); }
};

// Key events hand the key code and shift state on; the handler may change the key through
// EventArgs::data (a uint16_t).
struct TBoundKey {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender, uint16_t& key, uint32_t shift) const {
    reflect::EventArgs args;
    args.a = key;
    args.b = shift;
    args.data = &key;
    ref(sender, args);
  }
};

// A TNotifyEvent member published as an event property.
template <typename T, typename C>
reflect::PropertyInfo NotifyEventProperty(const std::string& name, TNotifyEvent C::*member) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Method;
  p.getMethod = [member](const reflect::Reflected& o) {
    const auto* bound = (static_cast<const T&>(o).*member).template target<TBoundNotify>();
    return bound != nullptr ? bound->ref : reflect::MethodRef{};
  };
  p.setMethod = [member](reflect::Reflected& o, const reflect::MethodRef& ref) {
    static_cast<T&>(o).*member = ref ? TNotifyEvent(TBoundNotify{ref}) : TNotifyEvent();
  };
  return p;
}

// A TKeyEvent member published as a key event property.
template <typename T, typename C>
reflect::PropertyInfo KeyEventProperty(const std::string& name, TKeyEvent C::*member) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Method;
  p.eventType = kKeyEvent;
  p.getMethod = [member](const reflect::Reflected& o) {
    const auto* bound = (static_cast<const T&>(o).*member).template target<TBoundKey>();
    return bound != nullptr ? bound->ref : reflect::MethodRef{};
  };
  p.setMethod = [member](reflect::Reflected& o, const reflect::MethodRef& ref) {
    static_cast<T&>(o).*member = ref ? TKeyEvent(TBoundKey{ref}) : TKeyEvent();
  };
  return p;
}

}  // namespace gp
