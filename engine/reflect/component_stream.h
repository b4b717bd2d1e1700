#pragma once
// The binary component format: a component record holds an optional prefix (flags, child
// position), the class name and the instance name (short strings), typed property values by
// name up to a null marker, and nested child records up to a second null marker. Files may
// start with the signature "TPF0". The record is read into a value tree first (tools print and
// write that tree), then applied to an object through its reflection table.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/data/stream.h"
#include "engine/reflect/reflect.h"

namespace gp::reflect {

// Value type bytes of the format.
enum class ValueType : uint8_t {
  Null = 0, List = 1, Int8 = 2, Int16 = 3, Int32 = 4, Extended = 5, String = 6, Ident = 7,
  False = 8, True = 9, Binary = 10, Set = 11, LString = 12, Nil = 13, Collection = 14,
  Single = 15, Currency = 16, Date = 17, WString = 18, Int64 = 19, Utf8String = 20, Double = 21
};
inline constexpr ValueType kLastValueType = ValueType::Double;

struct Value;
struct CollectionItem;

struct Value {
  // Out of line: a value holds collection items, which hold values.
  Value();
  ~Value();
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;

  ValueType type = ValueType::Null;
  int64_t integer = 0;            // Int8..Int64; Currency in ten-thousandths
  double real = 0;                // Extended, Single, Double, Date
  std::string text;               // String, LString, Utf8String, Ident, Binary; WString as UTF-16LE bytes
  std::vector<std::string> set;   // Set
  std::vector<Value> list;        // List
  std::vector<CollectionItem> items;  // Collection

  static Value Integer(int64_t v);  // the smallest of Int8, Int16, Int32, Int64
  static Value Real(double v);      // Extended
  static Value Str(const std::string& v);  // String up to 255 bytes, else LString
  static Value Bool(bool v);
  static Value Identifier(const std::string& v);
  bool IsInteger() const;
  bool IsReal() const;
  bool IsString() const;
  friend bool operator==(const Value& a, const Value& b);
};

struct CollectionItem {
  bool hasOrder = false;
  Value order;  // an integer value
  std::vector<std::pair<std::string, Value>> properties;
  friend bool operator==(const CollectionItem& a, const CollectionItem& b);
};

struct ComponentRecord {
  uint8_t flags = 0;       // 1 inherited, 2 child position given, 4 inline; 0: no prefix byte
  bool hasPrefix = false;
  Value childPos;          // integer, when flags has 2
  std::string className;
  std::string name;
  std::vector<std::pair<std::string, Value>> properties;  // names may be dotted paths
  std::vector<ComponentRecord> children;
  friend bool operator==(const ComponentRecord&, const ComponentRecord&) = default;
};

// The signature some files start with.
inline constexpr char kComponentSignature[4] = {'T', 'P', 'F', '0'};

// Nesting of children, lists and collections allowed when reading.
inline constexpr int kMaxComponentDepth = 32;

// Reads one record at the stream's position. Damaged data (unknown value type, a length past the
// end, nesting deeper than kMaxComponentDepth, a missing end marker) raises EReadError and the
// stream is left somewhere inside the record.
ComponentRecord ReadComponentRecord(TStream& stream);
// Reads the signature when the stream holds one at its position (and skips it); false otherwise.
bool SkipComponentSignature(TStream& stream);
Value ReadValue(TStream& stream);

void WriteComponentRecord(TStream& stream, const ComponentRecord& record);
void WriteValue(TStream& stream, const Value& value);

// Applies a record to an object: every property through the object's table (dotted paths reach
// nested objects), every child through CreateChild. Throws EReadError with
// "Property %s does not exist", "Invalid property value" or "Class %s not found".
void ApplyRecord(Reflected& object, const ComponentRecord& record);
// Reads a record and applies it: the component reader's begin references / read component /
// end references for one stored component.
void ReadComponent(TStream& stream, Reflected& object);

// The record that writes an object: every published property of its table whose kind the
// format stores (class-typed properties as dotted paths of their object's properties; methods
// by method name when set), except those equal to the values of `defaults` when given.
ComponentRecord CaptureRecord(const Reflected& object, const Reflected* defaults = nullptr);

// 80-bit extended reals as the format stores them.
void DoubleToExtended(double value, uint8_t out[10]);
double ExtendedToDouble(const uint8_t in[10]);

}  // namespace gp::reflect
