#pragma once
// Published properties and methods by name: a table of our own per class (property name, kind,
// enum names, getter and setter), in place of the run-time type information the engine's data
// formats were written for. Classes derive from Reflected and describe themselves with a
// ClassBuilder; tables chain to the parent's table, inherited properties first.
//
//   class TOneSlide : public gp::reflect::Reflected {
//    public:
//     int32_t IDName = 1;
//     uint8_t WTicksPerChange = 0;
//     static const gp::reflect::ClassInfo& StaticClass();
//     const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }
//   };
//   const ClassInfo& TOneSlide::StaticClass() {
//     static const ClassInfo info = ClassBuilder<TOneSlide>("TOneSlide")
//         .Field("IDName", &TOneSlide::IDName)
//         .Field("WTicksPerChange", &TOneSlide::WTicksPerChange)
//         .Build();
//     return info;
//   }
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace gp::reflect {

// Property kinds in the order of the type kinds the stored data was written with.
enum class TypeKind { Integer, Char, Enumeration, Float, String, Set, Class, Method, WChar, LString,
                      WString, Variant, Int64 };
// Storage of an ordinal property: what a stored value is truncated to.
enum class OrdType { SByte, UByte, SWord, UWord, SLong, ULong, SInt64 };

class Reflected;
struct ClassInfo;

// Arguments of an event beyond its sender (key code, shift state, mouse position ...). `data`
// points at an event's record when it has one (the key states a handler may change, ...); each
// event type documents what it points at.
struct EventArgs {
  int64_t a = 0, b = 0, c = 0, d = 0;
  void* data = nullptr;
};

// The event type a handler is written for, and that an event property takes: binding by name
// only joins the two when they agree.
inline constexpr const char* kNotifyEvent = "TNotifyEvent";

// A published method: called with the object it belongs to.
struct MethodInfo {
  std::string name;
  std::string signature = kNotifyEvent;
  std::function<void(Reflected& self, Reflected* sender, const EventArgs& args)> call;
};

// An event value: a published method together with the object it is called on.
struct MethodRef {
  Reflected* object = nullptr;
  const MethodInfo* method = nullptr;
  explicit operator bool() const { return object != nullptr && method != nullptr; }
  void operator()(Reflected* sender, const EventArgs& args = {}) const {
    if (*this) method->call(*object, sender, args);
  }
  friend bool operator==(const MethodRef&, const MethodRef&) = default;
};

struct PropertyInfo {
  std::string name;
  TypeKind kind = TypeKind::Integer;
  OrdType ordType = OrdType::SLong;
  std::vector<std::string> enumNames;  // Enumeration (Boolean: "False", "True"); Set: its elements
  std::string eventType = kNotifyEvent;  // Method: the handlers it takes
  int index = 0;                       // position in the class's table, inherited first

  // Ordinal kinds (Integer, Char, WChar, Enumeration, Set as a bit mask, Int64).
  std::function<int64_t(const Reflected&)> getOrd;
  std::function<void(Reflected&, int64_t)> setOrd;
  // Float.
  std::function<double(const Reflected&)> getFloat;
  std::function<void(Reflected&, double)> setFloat;
  // String, LString, WString, Variant (as text): bytes in the archive's code page.
  std::function<std::string(const Reflected&)> getStr;
  std::function<void(Reflected&, const std::string&)> setStr;
  // Class: the nested object (may be null), whose own properties are reached by path.
  std::function<Reflected*(Reflected&)> getObject;
  // Method.
  std::function<MethodRef(const Reflected&)> getMethod;
  std::function<void(Reflected&, const MethodRef&)> setMethod;

  bool IsOrdinal() const;
  bool IsString() const;
};

// A class's virtual constructor. Structures are created with the owner and the class id they
// are constructed with: ClassBuilder hands the owner on when it is of the class's OwnerType
// (null otherwise). Classes without an OwnerType (component descriptions, which are no
// structures) are default-constructed and ignore both arguments.
using CreateFunction = std::function<std::unique_ptr<Reflected>(Reflected* owner, int classId)>;

struct ClassInfo {
  std::string name;
  const ClassInfo* parent = nullptr;
  std::vector<PropertyInfo> properties;  // the whole table: inherited properties first
  std::vector<MethodInfo> methods;       // published methods: own first, then the parent's
  CreateFunction create;                  // virtual constructor, may be empty

  // A new object of this class (see CreateFunction); null when the class cannot be created
  // (abstract classes, classes without a usable constructor).
  std::unique_ptr<Reflected> Create(Reflected* owner = nullptr, int classId = 0) const;

  // Case-insensitive look-ups (ASCII letters), null when absent.
  const PropertyInfo* FindProperty(const std::string& propertyName) const;
  const MethodInfo* FindMethod(const std::string& methodName) const;
  // True when this class is `other` or derives from it.
  bool InheritsFrom(const ClassInfo& other) const;
};

// Base of every class with published properties.
class Reflected {
 public:
  virtual ~Reflected() = default;
  virtual const ClassInfo& Class() const = 0;
  // The nested component that a component stream creates inside this one (by class name);
  // null when this class holds no children of that class. The returned object stays owned by
  // this one.
  virtual Reflected* CreateChild(const ClassInfo& childClass);
  // The instance name a component stream gives (kept by classes that have a Name).
  virtual void SetInstanceName(const std::string& name);
  virtual std::string InstanceName() const;
};

// Classes created by name (component streams, interface descriptions).
void RegisterClass(const ClassInfo& info);
const ClassInfo* FindClass(const std::string& className);  // exact name

// Builds the table of class T (derived from Reflected) on top of its parent's table.
// Creation: a class that names `using OwnerType = ...;` (the structures) and has a constructor
// T(OwnerType* owner, int classId) is created with both; otherwise a default-constructible
// class is created with T(); any other class gets no virtual constructor.
template <typename T>
class ClassBuilder {
 public:
  explicit ClassBuilder(std::string name, const ClassInfo* parent = nullptr) {
    info_.name = std::move(name);
    info_.parent = parent;
    if (parent) info_.properties = parent->properties;
    if constexpr (std::is_abstract_v<T>) {
      // no virtual constructor
    } else if constexpr (requires { typename T::OwnerType; }) {
      if constexpr (std::is_constructible_v<T, typename T::OwnerType*, int>) {
        info_.create = [](Reflected* owner, int classId) {
          return std::unique_ptr<Reflected>(new T(dynamic_cast<typename T::OwnerType*>(owner), classId));
        };
      }
    } else if constexpr (std::is_default_constructible_v<T>) {
      info_.create = [](Reflected*, int) { return std::unique_ptr<Reflected>(new T()); };
    }
  }

  // A data member: int8/16/32/64 and their unsigned forms become Integer (or Int64),
  // bool an Enumeration False/True, double/float Float, std::string LString.
  template <typename M, typename C>
  ClassBuilder& Field(const std::string& name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the class or a base");
    PropertyInfo p;
    p.name = name;
    if constexpr (std::is_same_v<M, bool>) {
      p.kind = TypeKind::Enumeration;
      p.ordType = OrdType::UByte;
      p.enumNames = {"False", "True"};
      p.getOrd = [member](const Reflected& o) -> int64_t { return Self(o).*member ? 1 : 0; };
      p.setOrd = [member](Reflected& o, int64_t v) { Self(o).*member = v != 0; };
    } else if constexpr (std::is_integral_v<M>) {
      p.kind = sizeof(M) == 8 ? TypeKind::Int64 : TypeKind::Integer;
      p.ordType = OrdTypeOf<M>();
      p.getOrd = [member](const Reflected& o) -> int64_t { return static_cast<int64_t>(Self(o).*member); };
      p.setOrd = [member](Reflected& o, int64_t v) { Self(o).*member = static_cast<M>(v); };
    } else if constexpr (std::is_floating_point_v<M>) {
      p.kind = TypeKind::Float;
      p.getFloat = [member](const Reflected& o) { return static_cast<double>(Self(o).*member); };
      p.setFloat = [member](Reflected& o, double v) { Self(o).*member = static_cast<M>(v); };
    } else if constexpr (std::is_same_v<M, std::string>) {
      p.kind = TypeKind::LString;
      p.getStr = [member](const Reflected& o) { return Self(o).*member; };
      p.setStr = [member](Reflected& o, const std::string& v) { Self(o).*member = v; };
    } else if constexpr (std::is_same_v<M, MethodRef>) {
      p.kind = TypeKind::Method;
      p.getMethod = [member](const Reflected& o) { return Self(o).*member; };
      p.setMethod = [member](Reflected& o, const MethodRef& v) { Self(o).*member = v; };
    } else {
      static_assert(sizeof(M) == 0, "use Enum, Object or Property for this member type");
    }
    return Add(std::move(p));
  }

  // An enumeration member (any integral or enum type); names in value order from 0.
  template <typename M, typename C>
  ClassBuilder& Enum(const std::string& name, M C::*member, std::vector<std::string> names) {
    static_assert(std::is_base_of_v<C, T>, "the member must belong to the class or a base");
    PropertyInfo p;
    p.name = name;
    p.kind = TypeKind::Enumeration;
    p.ordType = OrdType::UByte;
    p.enumNames = std::move(names);
    p.getOrd = [member](const Reflected& o) -> int64_t { return static_cast<int64_t>(Self(o).*member); };
    p.setOrd = [member](Reflected& o, int64_t v) { Self(o).*member = static_cast<M>(v); };
    return Add(std::move(p));
  }

  // A nested object reached through a pointer or a member (a font, a picture ...).
  ClassBuilder& Object(const std::string& name, std::function<Reflected*(T&)> get) {
    PropertyInfo p;
    p.name = name;
    p.kind = TypeKind::Class;
    p.getObject = [get](Reflected& o) { return get(Self(o)); };
    return Add(std::move(p));
  }

  // Any property given by its finished entry (custom getters and setters); name and index are
  // filled in, the accessors take the object as Reflected.
  ClassBuilder& Property(PropertyInfo p) { return Add(std::move(p)); }

  // An ordinal property through a getter and a setter (setters with side effects).
  ClassBuilder& Ordinal(const std::string& name, OrdType ordType, std::function<int64_t(const T&)> get,
                        std::function<void(T&, int64_t)> set) {
    PropertyInfo p;
    p.name = name;
    p.kind = TypeKind::Integer;
    p.ordType = ordType;
    p.getOrd = [get](const Reflected& o) { return get(Self(o)); };
    p.setOrd = [set](Reflected& o, int64_t v) { set(Self(o), v); };
    return Add(std::move(p));
  }

  // A string property through a getter and a setter.
  ClassBuilder& Text(const std::string& name, std::function<std::string(const T&)> get,
                     std::function<void(T&, const std::string&)> set) {
    PropertyInfo p;
    p.name = name;
    p.kind = TypeKind::LString;
    p.getStr = [get](const Reflected& o) { return get(Self(o)); };
    p.setStr = [set](Reflected& o, const std::string& v) { set(Self(o), v); };
    return Add(std::move(p));
  }

  // An event member of another type than TNotifyEvent (key events, ...).
  template <typename C>
  ClassBuilder& Event(const std::string& name, MethodRef C::*member, const std::string& eventType) {
    Field(name, member);
    PropertyInfo& added = *FindOwn(name);
    added.eventType = eventType;
    return *this;
  }

  // A published method, written for events of `signature`.
  ClassBuilder& Method(const std::string& name, std::function<void(T&, Reflected* sender, const EventArgs&)> fn,
                       const std::string& signature = kNotifyEvent) {
    MethodInfo m;
    m.name = name;
    m.signature = signature;
    m.call = [fn](Reflected& self, Reflected* sender, const EventArgs& args) { fn(Self(self), sender, args); };
    info_.methods.push_back(std::move(m));
    return *this;
  }

  // The finished table; the parent's methods follow the class's own.
  ClassInfo Build() {
    if (info_.parent) {
      for (const MethodInfo& m : info_.parent->methods) info_.methods.push_back(m);
    }
    return std::move(info_);
  }

 private:
  static T& Self(Reflected& o) { return static_cast<T&>(o); }
  static const T& Self(const Reflected& o) { return static_cast<const T&>(o); }

  template <typename M>
  static constexpr OrdType OrdTypeOf() {
    if constexpr (sizeof(M) == 1) return std::is_signed_v<M> ? OrdType::SByte : OrdType::UByte;
    else if constexpr (sizeof(M) == 2) return std::is_signed_v<M> ? OrdType::SWord : OrdType::UWord;
    else if constexpr (sizeof(M) == 4) return std::is_signed_v<M> ? OrdType::SLong : OrdType::ULong;
    else return OrdType::SInt64;
  }

  // A property that a descendant publishes again keeps its place in the table.
  ClassBuilder& Add(PropertyInfo p) {
    for (PropertyInfo& existing : info_.properties) {
      if (SameName(existing.name, p.name)) {
        p.index = existing.index;
        existing = std::move(p);
        return *this;
      }
    }
    p.index = static_cast<int>(info_.properties.size());
    info_.properties.push_back(std::move(p));
    return *this;
  }
  static bool SameName(const std::string& a, const std::string& b);
  PropertyInfo* FindOwn(const std::string& name) {
    for (PropertyInfo& p : info_.properties) {
      if (SameName(p.name, name)) return &p;
    }
    return nullptr;
  }

  ClassInfo info_;
};

bool SameIdentifier(const std::string& a, const std::string& b);  // ASCII case-insensitive

template <typename T>
bool ClassBuilder<T>::SameName(const std::string& a, const std::string& b) {
  return SameIdentifier(a, b);
}

// ---- access by name ----------------------------------------------------------------------------

// An ordinal value truncated to the property's storage (a byte keeps 8 bits, and so on).
int64_t TruncateOrdinal(OrdType type, int64_t value);

int64_t GetOrdProp(const Reflected& object, const PropertyInfo& prop);
void SetOrdProp(Reflected& object, const PropertyInfo& prop, int64_t value);  // truncates
double GetFloatProp(const Reflected& object, const PropertyInfo& prop);
void SetFloatProp(Reflected& object, const PropertyInfo& prop, double value);
std::string GetStrProp(const Reflected& object, const PropertyInfo& prop);
void SetStrProp(Reflected& object, const PropertyInfo& prop, const std::string& value);
MethodRef GetMethodProp(const Reflected& object, const PropertyInfo& prop);
void SetMethodProp(Reflected& object, const PropertyInfo& prop, const MethodRef& value);
Reflected* GetObjectProp(Reflected& object, const PropertyInfo& prop);

// Element names of an enumeration: the name of a value (empty outside), the value of a name
// (case-insensitive; -1 when the type has no such name).
std::string GetEnumName(const PropertyInfo& prop, int64_t value);
int64_t GetEnumValue(const PropertyInfo& prop, const std::string& name);

// The property and its object for a dotted path ("Font.Charset"): each part but the last must
// be a class-typed property with an object. Both null when the path does not lead anywhere.
struct PropertyTarget {
  Reflected* object = nullptr;
  const PropertyInfo* property = nullptr;
};
PropertyTarget ResolvePath(Reflected& object, const std::string& path);

// The value of any property as text (ordinal as a decimal, enumerations by name, floats with
// enough digits to read back exactly, strings as they are, methods by method name).
std::string GetPropText(const Reflected& object, const PropertyInfo& prop);

}  // namespace gp::reflect
