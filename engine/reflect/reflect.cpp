#include "engine/reflect/reflect.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>

namespace gp::reflect {

bool SameIdentifier(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
    if (x != y) return false;
  }
  return true;
}

bool PropertyInfo::IsOrdinal() const {
  switch (kind) {
    case TypeKind::Integer: case TypeKind::Char: case TypeKind::WChar: case TypeKind::Enumeration:
    case TypeKind::Set: case TypeKind::Int64:
      return true;
    default:
      return false;
  }
}

bool PropertyInfo::IsString() const {
  return kind == TypeKind::String || kind == TypeKind::LString || kind == TypeKind::WString ||
         kind == TypeKind::Variant;
}

const PropertyInfo* ClassInfo::FindProperty(const std::string& propertyName) const {
  for (const PropertyInfo& p : properties) {
    if (SameIdentifier(p.name, propertyName)) return &p;
  }
  return nullptr;
}

const MethodInfo* ClassInfo::FindMethod(const std::string& methodName) const {
  for (const MethodInfo& m : methods) {
    if (SameIdentifier(m.name, methodName)) return &m;
  }
  return nullptr;
}

bool ClassInfo::InheritsFrom(const ClassInfo& other) const {
  for (const ClassInfo* c = this; c; c = c->parent) {
    if (c == &other) return true;
  }
  return false;
}

std::unique_ptr<Reflected> ClassInfo::Create(Reflected* owner, int classId) const {
  return create ? create(owner, classId) : nullptr;
}

Reflected* Reflected::CreateChild(const ClassInfo&) { return nullptr; }
void Reflected::SetInstanceName(const std::string&) {}
std::string Reflected::InstanceName() const { return {}; }

namespace {
std::mutex registryMutex;
std::map<std::string, const ClassInfo*>& Registry() {
  static std::map<std::string, const ClassInfo*> registry;
  return registry;
}
}  // namespace

void RegisterClass(const ClassInfo& info) {
  std::lock_guard<std::mutex> lock(registryMutex);
  Registry()[info.name] = &info;
}

const ClassInfo* FindClass(const std::string& className) {
  std::lock_guard<std::mutex> lock(registryMutex);
  auto it = Registry().find(className);
  return it == Registry().end() ? nullptr : it->second;
}

int64_t TruncateOrdinal(OrdType type, int64_t value) {
  switch (type) {
    case OrdType::SByte: return static_cast<int8_t>(value);
    case OrdType::UByte: return static_cast<uint8_t>(value);
    case OrdType::SWord: return static_cast<int16_t>(value);
    case OrdType::UWord: return static_cast<uint16_t>(value);
    case OrdType::SLong: return static_cast<int32_t>(value);
    case OrdType::ULong: return static_cast<uint32_t>(value);
    case OrdType::SInt64: return value;
  }
  return value;
}

int64_t GetOrdProp(const Reflected& object, const PropertyInfo& prop) {
  return prop.getOrd ? prop.getOrd(object) : 0;
}

void SetOrdProp(Reflected& object, const PropertyInfo& prop, int64_t value) {
  if (prop.setOrd) prop.setOrd(object, TruncateOrdinal(prop.ordType, value));
}

double GetFloatProp(const Reflected& object, const PropertyInfo& prop) {
  return prop.getFloat ? prop.getFloat(object) : 0.0;
}

void SetFloatProp(Reflected& object, const PropertyInfo& prop, double value) {
  if (prop.setFloat) prop.setFloat(object, value);
}

std::string GetStrProp(const Reflected& object, const PropertyInfo& prop) {
  return prop.getStr ? prop.getStr(object) : std::string();
}

void SetStrProp(Reflected& object, const PropertyInfo& prop, const std::string& value) {
  if (prop.setStr) prop.setStr(object, value);
}

MethodRef GetMethodProp(const Reflected& object, const PropertyInfo& prop) {
  return prop.getMethod ? prop.getMethod(object) : MethodRef{};
}

void SetMethodProp(Reflected& object, const PropertyInfo& prop, const MethodRef& value) {
  if (prop.setMethod) prop.setMethod(object, value);
}

Reflected* GetObjectProp(Reflected& object, const PropertyInfo& prop) {
  return prop.getObject ? prop.getObject(object) : nullptr;
}

std::string GetEnumName(const PropertyInfo& prop, int64_t value) {
  if (value < 0 || value >= static_cast<int64_t>(prop.enumNames.size())) return {};
  return prop.enumNames[static_cast<size_t>(value)];
}

int64_t GetEnumValue(const PropertyInfo& prop, const std::string& name) {
  for (size_t i = 0; i < prop.enumNames.size(); ++i) {
    if (SameIdentifier(prop.enumNames[i], name)) return static_cast<int64_t>(i);
  }
  return -1;
}

PropertyTarget ResolvePath(Reflected& object, const std::string& path) {
  Reflected* current = &object;
  std::string rest = path;
  for (int depth = 0; depth < 16; ++depth) {
    size_t dot = rest.find('.');
    std::string head = dot == std::string::npos ? rest : rest.substr(0, dot);
    const PropertyInfo* prop = current->Class().FindProperty(head);
    if (!prop) return {};
    if (dot == std::string::npos) return {current, prop};
    if (prop->kind != TypeKind::Class) return {};
    current = GetObjectProp(*current, *prop);
    if (!current) return {};
    rest = rest.substr(dot + 1);
  }
  return {};
}

std::string GetPropText(const Reflected& object, const PropertyInfo& prop) {
  switch (prop.kind) {
    case TypeKind::Enumeration: {
      int64_t v = GetOrdProp(object, prop);
      std::string name = GetEnumName(prop, v);
      return name.empty() ? std::to_string(v) : name;
    }
    case TypeKind::Integer: case TypeKind::Char: case TypeKind::WChar: case TypeKind::Set:
    case TypeKind::Int64:
      return std::to_string(GetOrdProp(object, prop));
    case TypeKind::Float: {
      char text[40];
      std::snprintf(text, sizeof text, "%.17g", GetFloatProp(object, prop));
      return text;
    }
    case TypeKind::String: case TypeKind::LString: case TypeKind::WString: case TypeKind::Variant:
      return GetStrProp(object, prop);
    case TypeKind::Method: {
      MethodRef m = GetMethodProp(object, prop);
      return m.method ? m.method->name : std::string();
    }
    case TypeKind::Class:
      return {};
  }
  return {};
}

}  // namespace gp::reflect
