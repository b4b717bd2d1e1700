#pragma once
// Pieces for the structures' published property tables: events as method-typed properties that
// fill the structures' std::function slots, and real-valued properties through accessors.
//
// An event bound by name (a MethodRef) is stored in its slot as a TEventCaller, so reading the
// property back gives the MethodRef again; a slot filled in code (any other callable) reads as
// unbound. How the arguments reach the published method:
//   void(TGPStructure* sender)                          nothing beyond the sender
//   void(TGPStructure* sender, int32_t value)           args.a = value
//   void(TGPStructure* sender, TDXInputStates& key)     args.data = &key (changes are kept)
//   TSplinterEvent                                      args.data = a TSplinterArgs
#include <functional>
#include <string>
#include <vector>

#include "engine/core/structure.h"
#include "engine/reflect/reflect.h"

namespace gp {

// What a published method bound to OnGPSplinterEvent finds in args.data.
struct TSplinterArgs {
  TGPStructure* dest = nullptr;
  const std::vector<int>* kinds = nullptr;
  const std::vector<int>* classes = nullptr;
};

template <typename Signature>
struct TEventCaller;

template <>
struct TEventCaller<void(TGPStructure*)> {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender) const { ref(sender); }
};

template <>
struct TEventCaller<void(TGPStructure*, int32_t)> {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender, int32_t value) const {
    reflect::EventArgs args;
    args.a = value;
    ref(sender, args);
  }
};

template <>
struct TEventCaller<void(TGPStructure*, TDXInputStates&)> {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender, TDXInputStates& key) const {
    reflect::EventArgs args;
    args.data = &key;
    ref(sender, args);
  }
};

template <>
struct TEventCaller<void(TGPStructure*, TGPStructure*, const std::vector<int>&, const std::vector<int>&)> {
  reflect::MethodRef ref;
  void operator()(TGPStructure* sender, TGPStructure* dest, const std::vector<int>& kinds,
                  const std::vector<int>& classes) const {
    TSplinterArgs splinter{dest, &kinds, &classes};
    reflect::EventArgs args;
    args.data = &splinter;
    ref(sender, args);
  }
};

// The published event `name` of class C held in the slot `member`.
template <typename C, typename Signature>
reflect::PropertyInfo EventProperty(const std::string& name, std::function<Signature> C::*member) {
  using Caller = TEventCaller<Signature>;
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Method;
  p.getMethod = [member](const reflect::Reflected& o) {
    const auto* caller = (static_cast<const C&>(o).*member).template target<Caller>();
    return caller != nullptr ? caller->ref : reflect::MethodRef{};
  };
  p.setMethod = [member](reflect::Reflected& o, const reflect::MethodRef& ref) {
    auto& slot = static_cast<C&>(o).*member;
    if (ref) {
      slot = Caller{ref};
    } else {
      slot = nullptr;
    }
  };
  return p;
}

// A real-valued property through a getter and a setter (an empty setter: read only).
template <typename C>
reflect::PropertyInfo RealProperty(const std::string& name, std::function<double(const C&)> get,
                                   std::function<void(C&, double)> set = nullptr) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Float;
  p.getFloat = [get](const reflect::Reflected& o) { return get(static_cast<const C&>(o)); };
  if (set) p.setFloat = [set](reflect::Reflected& o, double v) { set(static_cast<C&>(o), v); };
  return p;
}

// An ordinal property through a getter and a setter (an empty setter: read only).
template <typename C>
reflect::PropertyInfo OrdinalProperty(const std::string& name, reflect::OrdType ordType,
                                      std::function<int64_t(const C&)> get,
                                      std::function<void(C&, int64_t)> set = nullptr) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Integer;
  p.ordType = ordType;
  p.getOrd = [get](const reflect::Reflected& o) { return get(static_cast<const C&>(o)); };
  if (set) p.setOrd = [set](reflect::Reflected& o, int64_t v) { set(static_cast<C&>(o), v); };
  return p;
}

}  // namespace gp
