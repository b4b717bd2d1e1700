#include "engine/reflect/component_stream.h"

#include <cmath>
#include <cstring>

#include "engine/util/constants.h"

namespace gp::reflect {

namespace {

// Values a single record may hold at most: descriptions carry a few dozen; the cap keeps a
// damaged stream from turning a few bytes per value into a large allocation.
constexpr int kMaxValuesPerRecord = 200000;

struct ReadContext {
  TStream& stream;
  int values = 0;
};

[[noreturn]] void Fail(const std::string& what) { throw EReadError(what); }

void Count(ReadContext& ctx) {
  if (++ctx.values > kMaxValuesPerRecord) Fail("Component stream has too many values");
}

std::string ReadBytes(TStream& stream, int64_t count) {
  if (count < 0 || count > stream.Remaining()) Fail("Stream read error");
  std::string bytes(static_cast<size_t>(count), '\0');
  stream.ReadBuffer(bytes.data(), count);
  return bytes;
}

std::string ReadShortString(TStream& stream) { return ReadBytes(stream, stream.ReadByte()); }

int64_t ReadLE(TStream& stream, int bytes) {
  uint8_t b[8] = {};
  stream.ReadBuffer(b, bytes);
  uint64_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[i];
  // Sign-extend from the stored width.
  if (bytes < 8 && (v >> (bytes * 8 - 1)) & 1) v |= ~uint64_t(0) << (bytes * 8);
  return static_cast<int64_t>(v);
}

void WriteLE(TStream& stream, int64_t value, int bytes) {
  uint8_t b[8];
  uint64_t v = static_cast<uint64_t>(value);
  for (int i = 0; i < bytes; ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
  stream.WriteBuffer(b, bytes);
}

uint8_t PeekByte(TStream& stream) {
  uint8_t b = stream.ReadByte();
  stream.Seek(-1, SeekOrigin::Current);
  return b;
}

double ReadDoubleBits(TStream& stream) {
  int64_t bits = ReadLE(stream, 8);
  double d;
  std::memcpy(&d, &bits, 8);
  return d;
}

Value ReadValueAt(ReadContext& ctx, int depth);

std::vector<std::pair<std::string, Value>> ReadProperties(ReadContext& ctx, int depth) {
  std::vector<std::pair<std::string, Value>> props;
  for (;;) {
    uint8_t length = ctx.stream.ReadByte();
    if (length == 0) break;
    Count(ctx);
    std::string name = ReadBytes(ctx.stream, length);
    Value v = ReadValueAt(ctx, depth);
    props.emplace_back(std::move(name), std::move(v));
  }
  return props;
}

Value ReadValueAt(ReadContext& ctx, int depth) {
  if (depth > kMaxComponentDepth) Fail("Component stream nested too deeply");
  TStream& s = ctx.stream;
  Count(ctx);
  Value v;
  uint8_t type = s.ReadByte();
  if (type > static_cast<uint8_t>(kLastValueType)) Fail("Invalid property value");
  v.type = static_cast<ValueType>(type);
  switch (v.type) {
    case ValueType::Null:
      Fail("Invalid property value");
    case ValueType::List:
      while (PeekByte(s) != 0) v.list.push_back(ReadValueAt(ctx, depth + 1));
      s.ReadByte();
      break;
    case ValueType::Int8: v.integer = ReadLE(s, 1); break;
    case ValueType::Int16: v.integer = ReadLE(s, 2); break;
    case ValueType::Int32: v.integer = ReadLE(s, 4); break;
    case ValueType::Int64: v.integer = ReadLE(s, 8); break;
    case ValueType::Currency: v.integer = ReadLE(s, 8); break;
    case ValueType::Extended: {
      uint8_t raw[10];
      s.ReadBuffer(raw, 10);
      v.real = ExtendedToDouble(raw);
      break;
    }
    case ValueType::Single: {
      int64_t bits = ReadLE(s, 4);
      uint32_t b32 = static_cast<uint32_t>(bits);
      float f;
      std::memcpy(&f, &b32, 4);
      v.real = f;
      break;
    }
    case ValueType::Double:
    case ValueType::Date: v.real = ReadDoubleBits(s); break;
    case ValueType::String:
    case ValueType::Ident: v.text = ReadShortString(s); break;
    case ValueType::LString:
    case ValueType::Utf8String:
    case ValueType::Binary: v.text = ReadBytes(s, ReadLE(s, 4)); break;
    case ValueType::WString: {
      int64_t chars = ReadLE(s, 4);
      if (chars < 0) Fail("Stream read error");
      v.text = ReadBytes(s, chars * 2);
      break;
    }
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil: break;
    case ValueType::Set:
      for (;;) {
        std::string element = ReadShortString(s);
        if (element.empty()) break;
        Count(ctx);
        v.set.push_back(std::move(element));
      }
      break;
    case ValueType::Collection:
      while (PeekByte(s) != 0) {
        CollectionItem item;
        uint8_t next = PeekByte(s);
        if (next == static_cast<uint8_t>(ValueType::Int8) || next == static_cast<uint8_t>(ValueType::Int16) ||
            next == static_cast<uint8_t>(ValueType::Int32)) {
          item.hasOrder = true;
          item.order = ReadValueAt(ctx, depth + 1);
        }
        if (s.ReadByte() != static_cast<uint8_t>(ValueType::List)) Fail("Invalid property value");
        item.properties = ReadProperties(ctx, depth + 1);
        v.items.push_back(std::move(item));
      }
      s.ReadByte();
      break;
  }
  return v;
}

ComponentRecord ReadRecordAt(ReadContext& ctx, int depth) {
  if (depth > kMaxComponentDepth) Fail("Component stream nested too deeply");
  TStream& s = ctx.stream;
  ComponentRecord r;
  uint8_t first = PeekByte(s);
  if ((first & 0xF0) == 0xF0) {
    s.ReadByte();
    r.hasPrefix = true;
    r.flags = first & 0x0F;
    if (r.flags & 2) {
      r.childPos = ReadValueAt(ctx, depth + 1);
      if (!r.childPos.IsInteger()) Fail("Invalid property value");
    }
  }
  r.className = ReadShortString(s);
  r.name = ReadShortString(s);
  r.properties = ReadProperties(ctx, depth);
  while (PeekByte(s) != 0) r.children.push_back(ReadRecordAt(ctx, depth + 1));
  s.ReadByte();
  return r;
}

void WriteShortString(TStream& stream, const std::string& text) {
  if (text.size() > 255) throw EWriteError("Short string longer than 255 bytes: " + text.substr(0, 32));
  stream.WriteByte(static_cast<uint8_t>(text.size()));
  stream.WriteBytes(text);
}

void WriteProperties(TStream& stream, const std::vector<std::pair<std::string, Value>>& props) {
  for (const auto& [name, value] : props) {
    if (name.empty()) throw EWriteError("Property without a name");
    WriteShortString(stream, name);
    WriteValue(stream, value);
  }
  stream.WriteByte(0);
}

}  // namespace

Value::Value() = default;
Value::~Value() = default;
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;

bool operator==(const Value& a, const Value& b) {
  return a.type == b.type && a.integer == b.integer && a.real == b.real && a.text == b.text && a.set == b.set &&
         a.list == b.list && a.items == b.items;
}

bool operator==(const CollectionItem& a, const CollectionItem& b) {
  return a.hasOrder == b.hasOrder && a.order == b.order && a.properties == b.properties;
}

Value Value::Integer(int64_t v) {
  Value r;
  r.integer = v;
  if (v >= -128 && v <= 127) r.type = ValueType::Int8;
  else if (v >= -32768 && v <= 32767) r.type = ValueType::Int16;
  else if (v >= INT32_MIN && v <= INT32_MAX) r.type = ValueType::Int32;
  else r.type = ValueType::Int64;
  return r;
}

Value Value::Real(double v) {
  Value r;
  r.type = ValueType::Extended;
  r.real = v;
  return r;
}

Value Value::Str(const std::string& v) {
  Value r;
  r.type = v.size() <= 255 ? ValueType::String : ValueType::LString;
  r.text = v;
  return r;
}

Value Value::Bool(bool v) {
  Value r;
  r.type = v ? ValueType::True : ValueType::False;
  return r;
}

Value Value::Identifier(const std::string& v) {
  Value r;
  r.type = ValueType::Ident;
  r.text = v;
  return r;
}

bool Value::IsInteger() const {
  return type == ValueType::Int8 || type == ValueType::Int16 || type == ValueType::Int32 || type == ValueType::Int64;
}

bool Value::IsReal() const {
  return type == ValueType::Extended || type == ValueType::Single || type == ValueType::Double ||
         type == ValueType::Date || type == ValueType::Currency;
}

bool Value::IsString() const {
  return type == ValueType::String || type == ValueType::LString || type == ValueType::WString ||
         type == ValueType::Utf8String;
}

ComponentRecord ReadComponentRecord(TStream& stream) {
  ReadContext ctx{stream};
  return ReadRecordAt(ctx, 0);
}

bool SkipComponentSignature(TStream& stream) {
  int64_t at = stream.Position();
  char sig[4];
  if (stream.Read(sig, 4) == 4 && std::memcmp(sig, kComponentSignature, 4) == 0) return true;
  stream.SetPosition(at);
  return false;
}

Value ReadValue(TStream& stream) {
  ReadContext ctx{stream};
  return ReadValueAt(ctx, 0);
}

void WriteValue(TStream& s, const Value& v) {
  s.WriteByte(static_cast<uint8_t>(v.type));
  switch (v.type) {
    case ValueType::Null: break;
    case ValueType::List:
      for (const Value& e : v.list) WriteValue(s, e);
      s.WriteByte(0);
      break;
    case ValueType::Int8: WriteLE(s, v.integer, 1); break;
    case ValueType::Int16: WriteLE(s, v.integer, 2); break;
    case ValueType::Int32: WriteLE(s, v.integer, 4); break;
    case ValueType::Int64:
    case ValueType::Currency: WriteLE(s, v.integer, 8); break;
    case ValueType::Extended: {
      uint8_t raw[10];
      DoubleToExtended(v.real, raw);
      s.WriteBuffer(raw, 10);
      break;
    }
    case ValueType::Single: {
      float f = static_cast<float>(v.real);
      uint32_t bits;
      std::memcpy(&bits, &f, 4);
      WriteLE(s, bits, 4);
      break;
    }
    case ValueType::Double:
    case ValueType::Date: {
      int64_t bits;
      std::memcpy(&bits, &v.real, 8);
      WriteLE(s, bits, 8);
      break;
    }
    case ValueType::String:
    case ValueType::Ident: WriteShortString(s, v.text); break;
    case ValueType::LString:
    case ValueType::Utf8String:
    case ValueType::Binary:
      WriteLE(s, static_cast<int64_t>(v.text.size()), 4);
      s.WriteBytes(v.text);
      break;
    case ValueType::WString:
      WriteLE(s, static_cast<int64_t>(v.text.size() / 2), 4);
      s.WriteBytes(v.text.substr(0, v.text.size() / 2 * 2));
      break;
    case ValueType::False:
    case ValueType::True:
    case ValueType::Nil: break;
    case ValueType::Set:
      for (const std::string& e : v.set) WriteShortString(s, e);
      s.WriteByte(0);
      break;
    case ValueType::Collection:
      for (const CollectionItem& item : v.items) {
        if (item.hasOrder) WriteValue(s, item.order);
        s.WriteByte(static_cast<uint8_t>(ValueType::List));
        WriteProperties(s, item.properties);
      }
      s.WriteByte(0);
      break;
  }
}

void WriteComponentRecord(TStream& stream, const ComponentRecord& record) {
  if (record.hasPrefix || record.flags != 0) {
    stream.WriteByte(static_cast<uint8_t>(0xF0 | (record.flags & 0x0F)));
    if (record.flags & 2) WriteValue(stream, record.childPos);
  }
  WriteShortString(stream, record.className);
  WriteShortString(stream, record.name);
  WriteProperties(stream, record.properties);
  for (const ComponentRecord& child : record.children) WriteComponentRecord(stream, child);
  stream.WriteByte(0);
}

// ---- applying values through the reflection table --------------------------------------------

namespace {

[[noreturn]] void InvalidValue() { Fail("Invalid property value"); }

std::string Utf16ToText(const std::string& utf16) {
  std::string utf8;
  for (size_t i = 0; i + 1 < utf16.size(); i += 2) {
    uint32_t c = static_cast<uint8_t>(utf16[i]) | (static_cast<uint8_t>(utf16[i + 1]) << 8);
    if (c >= 0xD800 && c <= 0xDFFF) c = '?';
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      utf8 += static_cast<char>(0xC0 | (c >> 6));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xE0 | (c >> 12));
      utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return Utf8ToText(utf8);
}

std::string TextOf(const Value& v) {
  switch (v.type) {
    case ValueType::String: case ValueType::LString: case ValueType::Ident: return v.text;
    case ValueType::Utf8String: return Utf8ToText(v.text);
    case ValueType::WString: return Utf16ToText(v.text);
    default: InvalidValue();
  }
}

double RealOf(const Value& v) {
  if (v.IsInteger()) return static_cast<double>(v.integer);
  if (v.type == ValueType::Currency) return static_cast<double>(v.integer) / 10000.0;
  if (v.IsReal()) return v.real;
  InvalidValue();
}

void ApplyValue(Reflected& object, const PropertyInfo& prop, const Value& v) {
  switch (prop.kind) {
    case TypeKind::Integer:
    case TypeKind::Int64:
      if (!v.IsInteger()) InvalidValue();
      SetOrdProp(object, prop, v.integer);
      return;
    case TypeKind::Char:
    case TypeKind::WChar:
      if (v.IsInteger()) {
        SetOrdProp(object, prop, v.integer);
      } else {
        std::string t = TextOf(v);
        if (t.size() != 1) InvalidValue();
        SetOrdProp(object, prop, static_cast<uint8_t>(t[0]));
      }
      return;
    case TypeKind::Enumeration: {
      int64_t value;
      if (v.type == ValueType::False || v.type == ValueType::True) {
        if (prop.enumNames.size() != 2) InvalidValue();
        value = v.type == ValueType::True ? 1 : 0;
      } else if (v.type == ValueType::Ident) {
        value = GetEnumValue(prop, v.text);
        if (value < 0) InvalidValue();
      } else {
        InvalidValue();
      }
      SetOrdProp(object, prop, value);
      return;
    }
    case TypeKind::Float:
      SetFloatProp(object, prop, RealOf(v));
      return;
    case TypeKind::String:
    case TypeKind::LString:
    case TypeKind::WString:
      SetStrProp(object, prop, TextOf(v));
      return;
    case TypeKind::Variant:
      if (v.IsInteger()) SetStrProp(object, prop, std::to_string(v.integer));
      else if (v.IsReal()) SetStrProp(object, prop, std::to_string(RealOf(v)));
      else if (v.type == ValueType::False || v.type == ValueType::True) SetStrProp(object, prop, v.type == ValueType::True ? "True" : "False");
      else if (v.type == ValueType::Nil || v.type == ValueType::Null) SetStrProp(object, prop, {});
      else SetStrProp(object, prop, TextOf(v));
      return;
    case TypeKind::Set: {
      if (v.type != ValueType::Set) InvalidValue();
      int64_t mask = 0;
      for (const std::string& element : v.set) {
        int64_t bit = GetEnumValue(prop, element);
        if (bit < 0 || bit >= 63) InvalidValue();
        mask |= int64_t(1) << bit;
      }
      SetOrdProp(object, prop, mask);
      return;
    }
    case TypeKind::Method:
      if (v.type == ValueType::Nil) {
        SetMethodProp(object, prop, {});
        return;
      }
      if (v.type != ValueType::Ident) InvalidValue();
      if (const MethodInfo* m = object.Class().FindMethod(v.text)) SetMethodProp(object, prop, {&object, m});
      return;
    case TypeKind::Class:
      // Nested objects are stored by path ("Font.Name"); references and collections are not
      // kept by this engine's classes.
      return;
  }
}

void ApplyRecordAt(Reflected& object, const ComponentRecord& record, int depth) {
  if (depth > kMaxComponentDepth) Fail("Component stream nested too deeply");
  if (!record.name.empty()) object.SetInstanceName(record.name);
  for (const auto& [name, value] : record.properties) {
    PropertyTarget target = ResolvePath(object, name);
    if (!target.property) Fail("Property " + name + " does not exist");
    ApplyValue(*target.object, *target.property, value);
  }
  for (const ComponentRecord& child : record.children) {
    const ClassInfo* cls = FindClass(child.className);
    Reflected* created = cls ? object.CreateChild(*cls) : nullptr;
    if (!created) Fail("Class " + child.className + " not found");
    ApplyRecordAt(*created, child, depth + 1);
  }
}

void CaptureProperties(const Reflected& object, const Reflected* defaults, const std::string& prefix,
                       std::vector<std::pair<std::string, Value>>& out, int depth) {
  if (depth > kMaxComponentDepth) return;
  for (const PropertyInfo& prop : object.Class().properties) {
    if (prop.kind == TypeKind::Class) {
      Reflected* nested = GetObjectProp(const_cast<Reflected&>(object), prop);
      Reflected* nestedDefault = defaults ? GetObjectProp(const_cast<Reflected&>(*defaults), prop) : nullptr;
      if (nested) CaptureProperties(*nested, nestedDefault, prefix + prop.name + ".", out, depth + 1);
      continue;
    }
    if (defaults && GetPropText(object, prop) == GetPropText(*defaults, prop)) continue;
    Value v;
    switch (prop.kind) {
      case TypeKind::Integer: case TypeKind::Int64:
        v = Value::Integer(GetOrdProp(object, prop));
        break;
      case TypeKind::Char: case TypeKind::WChar:
        v = Value::Str(std::string(1, static_cast<char>(GetOrdProp(object, prop))));
        break;
      case TypeKind::Enumeration: {
        int64_t e = GetOrdProp(object, prop);
        if (prop.enumNames.size() == 2 && prop.enumNames[0] == "False" && prop.enumNames[1] == "True") {
          v = Value::Bool(e != 0);
        } else {
          std::string name = GetEnumName(prop, e);
          if (name.empty()) continue;
          v = Value::Identifier(name);
        }
        break;
      }
      case TypeKind::Float:
        v = Value::Real(GetFloatProp(object, prop));
        break;
      case TypeKind::String: case TypeKind::LString: case TypeKind::WString: case TypeKind::Variant:
        v = Value::Str(GetStrProp(object, prop));
        break;
      case TypeKind::Set: {
        v.type = ValueType::Set;
        int64_t mask = GetOrdProp(object, prop);
        for (size_t bit = 0; bit < prop.enumNames.size() && bit < 63; ++bit) {
          if (mask & (int64_t(1) << bit)) v.set.push_back(prop.enumNames[bit]);
        }
        break;
      }
      case TypeKind::Method: {
        MethodRef m = GetMethodProp(object, prop);
        if (!m.method) continue;
        v = Value::Identifier(m.method->name);
        break;
      }
      case TypeKind::Class:
        continue;
    }
    out.emplace_back(prefix + prop.name, std::move(v));
  }
}

}  // namespace

void ApplyRecord(Reflected& object, const ComponentRecord& record) { ApplyRecordAt(object, record, 0); }

void ReadComponent(TStream& stream, Reflected& object) { ApplyRecord(object, ReadComponentRecord(stream)); }

ComponentRecord CaptureRecord(const Reflected& object, const Reflected* defaults) {
  ComponentRecord r;
  r.className = object.Class().name;
  r.name = object.InstanceName();
  CaptureProperties(object, defaults, "", r.properties, 0);
  return r;
}

void DoubleToExtended(double value, uint8_t out[10]) {
  std::memset(out, 0, 10);
  uint64_t bits;
  std::memcpy(&bits, &value, 8);
  bool negative = bits >> 63;
  int exponent = static_cast<int>((bits >> 52) & 0x7FF);
  uint64_t fraction = bits & ((uint64_t(1) << 52) - 1);
  uint64_t mantissa;
  int extExponent;
  if (exponent == 0 && fraction == 0) {
    mantissa = 0;
    extExponent = 0;
  } else if (exponent == 0x7FF) {
    mantissa = (uint64_t(1) << 63) | (fraction << 11);
    extExponent = 0x7FFF;
  } else if (exponent == 0) {
    // Subnormal double: normalise, the extended range holds it.
    int shift = 0;
    while (!(fraction & (uint64_t(1) << 52))) {
      fraction <<= 1;
      ++shift;
    }
    mantissa = fraction << 11;
    extExponent = 1 - 1023 - shift + 16383;
  } else {
    mantissa = (uint64_t(1) << 63) | (fraction << 11);
    extExponent = exponent - 1023 + 16383;
  }
  for (int i = 0; i < 8; ++i) out[i] = static_cast<uint8_t>(mantissa >> (8 * i));
  uint16_t se = static_cast<uint16_t>((negative ? 0x8000 : 0) | extExponent);
  out[8] = static_cast<uint8_t>(se);
  out[9] = static_cast<uint8_t>(se >> 8);
}

double ExtendedToDouble(const uint8_t in[10]) {
  uint64_t mantissa = 0;
  for (int i = 7; i >= 0; --i) mantissa = (mantissa << 8) | in[i];
  uint16_t se = static_cast<uint16_t>(in[8] | (in[9] << 8));
  bool negative = se & 0x8000;
  int exponent = se & 0x7FFF;
  double result;
  if (exponent == 0x7FFF) {
    result = (mantissa << 1) ? std::nan("") : HUGE_VAL;
  } else if (mantissa == 0) {
    result = 0.0;
  } else {
    result = std::ldexp(static_cast<double>(mantissa), (exponent == 0 ? 1 : exponent) - 16383 - 63);
  }
  return negative ? -result : result;
}

}  // namespace gp::reflect
