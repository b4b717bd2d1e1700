#include "engine/interface/property_binding.h"

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/util/errors.h"
#include "platform/message_box.h"

namespace gp {
namespace {

using reflect::PropertyInfo;
using reflect::Reflected;
using reflect::TypeKind;

// A decimal real as the descriptions write it (blanks around it allowed); none otherwise.
std::optional<double> ParseReal(const std::string& text) {
  size_t begin = text.find_first_not_of(' ');
  size_t end = text.find_last_not_of(' ');
  if (begin == std::string::npos) return std::nullopt;
  if (text[begin] == '+') ++begin;
  double value = 0;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  auto [ptr, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || ptr != last) return std::nullopt;
  return value;
}

std::string VariantToText(const TVariant& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  if (auto* d = std::get_if<double>(&v)) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15G", *d);
    return buffer;
  }
  return {};
}

bool SetByPath(Reflected* form, Reflected& object, const std::string& path, const TPathValue& value, int depth) {
  if (depth > kMaxPropertyPathDepth) return false;
  std::string rest = path;
  const size_t dot = path.find('.');
  const std::string first = dot == std::string::npos ? path : path.substr(0, dot);
  if (dot != std::string::npos) rest = path.substr(dot + 1);
  const PropertyInfo* prop = object.Class().FindProperty(first);
  if (prop == nullptr) return false;
  switch (prop->kind) {
    case TypeKind::Integer: case TypeKind::Char: case TypeKind::WChar:
      reflect::SetOrdProp(object, *prop, VariantToInt(value.value));
      return true;
    case TypeKind::Enumeration: {
      const int64_t v = reflect::GetEnumValue(*prop, VariantToText(value.value));
      if (v < 0) platform::ShowMessageBox(std::string(), std::string());
      reflect::SetOrdProp(object, *prop, v);
      return true;
    }
    case TypeKind::Float:
      reflect::SetFloatProp(object, *prop, VariantToDouble(value.value));
      return true;
    case TypeKind::String: case TypeKind::LString:
      reflect::SetStrProp(object, *prop, VariantToText(value.value));
      return true;
    case TypeKind::Class: {
      Reflected* inner = reflect::GetObjectProp(object, *prop);
      return inner != nullptr && SetByPath(form, *inner, rest, value, depth + 1);
    }
    case TypeKind::Method:
      if (value.method != nullptr && form != nullptr && value.method->signature == prop->eventType) {
        reflect::SetMethodProp(object, *prop, reflect::MethodRef{form, value.method});
      }
      return true;
    default:
      return true;
  }
}

}  // namespace

std::string ReadRecordText(TStream& stream) {
  const int32_t length = stream.ReadInt32();
  if (length < 0 || length > stream.Remaining()) throw EReadError("Stream read error");
  std::string text(static_cast<size_t>(length), '\0');
  stream.ReadBuffer(text.data(), length);
  return text;
}

bool BindEventByName(Reflected* mainWindow, Reflected& widget, const std::string& methodName,
                     const std::string& propertyName) {
  if (mainWindow == nullptr || methodName.empty() || methodName.size() > kMaxMethodNameLength) return false;
  const reflect::MethodInfo* method = mainWindow->Class().FindMethod(methodName);
  if (method == nullptr) return false;
  const PropertyInfo* prop = widget.Class().FindProperty(propertyName);
  if (prop == nullptr || prop->kind != TypeKind::Method || prop->eventType != method->signature) return false;
  reflect::SetMethodProp(widget, *prop, reflect::MethodRef{mainWindow, method});
  return true;
}

void SetPropertyFromText(Reflected& widget, const PropertyInfo& prop, const std::string& value,
                         Reflected* mainWindow, const std::string& propertyName) {
  switch (prop.kind) {
    case TypeKind::Integer: case TypeKind::Char: case TypeKind::WChar:
      reflect::SetOrdProp(widget, prop, StrToInt(value));
      break;
    case TypeKind::Enumeration:
      reflect::SetOrdProp(widget, prop, reflect::GetEnumValue(prop, value));
      break;
    case TypeKind::Float:
      if (std::optional<double> real = ParseReal(value)) reflect::SetFloatProp(widget, prop, *real);
      break;
    case TypeKind::String: case TypeKind::LString: case TypeKind::Variant:
      reflect::SetStrProp(widget, prop, value);
      break;
    case TypeKind::Method:
      BindEventByName(mainWindow, widget, value, propertyName);
      break;
    default:
      break;
  }
}

void ReadPropertyValue(Reflected& widget, const PropertyInfo& prop, TStream& stream, Reflected* mainWindow) {
  switch (prop.kind) {
    case TypeKind::Integer: case TypeKind::Char: case TypeKind::WChar: case TypeKind::Enumeration:
    case TypeKind::Float: case TypeKind::String: case TypeKind::LString: case TypeKind::Variant: {
      const std::string name = ReadRecordText(stream);
      const std::string value = ReadRecordText(stream);
      if (name == prop.name) SetPropertyFromText(widget, prop, value, mainWindow, prop.name);
      break;
    }
    case TypeKind::Class:
      ReadRecordText(stream);
      ReadRecordText(stream);
      break;
    case TypeKind::Method: {
      const std::string propertyName = ReadRecordText(stream);
      const std::string methodName = ReadRecordText(stream);
      BindEventByName(mainWindow, widget, methodName, propertyName);
      break;
    }
    default:
      break;
  }
}

bool SetPropertyByPath(Reflected* form, Reflected& object, const std::string& path, const TPathValue& value) {
  return SetByPath(form, object, path, value, 0);
}

}  // namespace gp
