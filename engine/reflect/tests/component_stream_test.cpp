#include "engine/reflect/component_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "engine/reflect/tests/sample_classes.h"

namespace gp::reflect {
namespace {

using testing::Widget;

std::string Bytes(const ComponentRecord& r) {
  TMemoryStream s;
  WriteComponentRecord(s, r);
  return s.Bytes();
}

ComponentRecord Parse(const std::string& bytes) {
  TMemoryStream s(bytes);
  ComponentRecord r = ReadComponentRecord(s);
  EXPECT_EQ(s.Remaining(), 0);
  return r;
}

TEST(ComponentStream, KnownByteLayout) {
  ComponentRecord r;
  r.className = "TOneSlide";
  r.name = "";
  r.properties.emplace_back("IDName", Value::Integer(3));
  r.properties.emplace_back("IDSlide", Value::Str("Ball"));
  std::string expected = std::string("\x09TOneSlide\x00", 11) + "\x06IDName\x02\x03" + "\x07IDSlide\x06\x04"
                         "Ball" + std::string("\x00\x00", 2);
  EXPECT_EQ(Bytes(r), expected);
  EXPECT_EQ(Parse(expected), r);
}

TEST(ComponentStream, EveryValueTypeRoundTrips) {
  ComponentRecord r;
  r.className = "TX";
  r.name = "x1";
  r.hasPrefix = true;
  r.flags = 2;
  r.childPos = Value::Integer(5);
  Value list;
  list.type = ValueType::List;
  list.list = {Value::Integer(1), Value::Str("two")};
  Value set;
  set.type = ValueType::Set;
  set.set = {"opA", "opC"};
  Value coll;
  coll.type = ValueType::Collection;
  CollectionItem item;
  item.hasOrder = true;
  item.order = Value::Integer(0);
  item.properties.emplace_back("Width", Value::Integer(70000));
  coll.items = {item, CollectionItem{}};
  Value wide;
  wide.type = ValueType::WString;
  wide.text = std::string("h\0i\0", 4);
  Value single, dbl, cur, bin, i64, utf8, nil;
  single.type = ValueType::Single;
  single.real = 0.5;
  dbl.type = ValueType::Double;
  dbl.real = 1e300;
  cur.type = ValueType::Currency;
  cur.integer = 12345;
  bin.type = ValueType::Binary;
  bin.text = std::string("\x00\x01\x02", 3);
  i64 = Value::Integer(int64_t(1) << 40);
  utf8.type = ValueType::Utf8String;
  utf8.text = "\xc3\xa9";
  nil.type = ValueType::Nil;
  r.properties = {{"L", list},   {"S", set},     {"C", coll},   {"W", wide},       {"F", single},
                  {"D", dbl},    {"Y", cur},     {"B", bin},    {"I", i64},        {"U", utf8},
                  {"N", nil},    {"T", Value::Bool(true)},      {"E", Value::Real(-2.75)},
                  {"Id", Value::Identifier("swSize")},          {"Long", Value::Str(std::string(300, 'q'))}};
  ComponentRecord child;
  child.className = "TY";
  r.children = {child, child};
  std::string bytes = Bytes(r);
  ComponentRecord back = Parse(bytes);
  EXPECT_EQ(back, r);
  EXPECT_EQ(Bytes(back), bytes);
}

TEST(ComponentStream, ExtendedRealsConvertBothWays) {
  for (double d : {0.0, 1.0, -1.0, 1.2, 0.1, 1e-310, 6.02e23, std::numeric_limits<double>::max()}) {
    uint8_t raw[10];
    DoubleToExtended(d, raw);
    EXPECT_EQ(ExtendedToDouble(raw), d) << d;
  }
  // 1.0 as stored: mantissa with the integer bit, exponent 0x3FFF.
  uint8_t one[10];
  DoubleToExtended(1.0, one);
  const uint8_t expected[10] = {0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F};
  EXPECT_EQ(std::memcmp(one, expected, 10), 0);
  uint8_t inf[10];
  DoubleToExtended(HUGE_VAL, inf);
  EXPECT_TRUE(std::isinf(ExtendedToDouble(inf)));
}

TEST(ComponentStream, DamagedStreamsRaiseReadErrors) {
  ComponentRecord r;
  r.className = "TWidget";
  r.properties.emplace_back("Caption", Value::Str("hello"));
  std::string good = Bytes(r);
  // Every truncation fails cleanly.
  for (size_t n = 0; n < good.size(); ++n) {
    TMemoryStream s(good.substr(0, n));
    EXPECT_THROW(ReadComponentRecord(s), EReadError) << n;
  }
  // Unknown value type; a long string whose length runs past the end; a negative length.
  std::string head = std::string("\x07TWidget\x00", 9) + "\x01P";
  for (const std::string& tail : {std::string("\x40"), std::string("\x0c\xff\xff\xff\x0f", 5),
                                  std::string("\x0c\xff\xff\xff\xff", 5), std::string("\x00", 1)}) {
    TMemoryStream s(head + tail + std::string("\x00\x00", 2));
    EXPECT_THROW(ReadComponentRecord(s), EReadError);
  }
}

TEST(ComponentStream, NestingIsCapped) {
  // 1000 nested children: "\x01X" class, empty name, no properties, then the child.
  std::string bytes;
  for (int i = 0; i < 1000; ++i) bytes += std::string("\x01X\x00\x00", 4);
  bytes += std::string(1000, '\0');
  TMemoryStream s(bytes);
  EXPECT_THROW(ReadComponentRecord(s), EReadError);
  std::string lists = std::string("\x01X\x00\x01P", 5) + std::string(1000, '\x01') + std::string(1003, '\0');
  TMemoryStream l(lists);
  EXPECT_THROW(ReadComponentRecord(l), EReadError);
}

TEST(ComponentStream, ApplyAndCaptureThroughTheTable) {
  RegisterClass(Widget::StaticClass());
  Widget w;
  w.Left = 40000;
  w.Cursor = -5;
  w.Ticks = 7;
  w.Visible = false;
  w.Speed = 0.1;
  w.Caption = "Menu";
  w.StyleValue = testing::Style::Size;
  w.Mask = 5;
  w.font.Name = "Tahoma";
  w.name = "Panel1";
  Widget defaults;
  ComponentRecord r = CaptureRecord(w, &defaults);
  EXPECT_EQ(r.className, "TWidget");
  EXPECT_EQ(r.name, "Panel1");
  ComponentRecord child;
  child.className = "TWidget";
  child.name = "Inner";
  child.properties.emplace_back("Left", Value::Integer(9));
  r.children.push_back(child);

  TMemoryStream s;
  WriteComponentRecord(s, r);
  s.SetPosition(0);
  Widget back;
  ReadComponent(s, back);
  EXPECT_EQ(back.Left, 40000);
  EXPECT_EQ(back.Cursor, -5);
  EXPECT_EQ(back.Ticks, 7);
  EXPECT_FALSE(back.Visible);
  EXPECT_EQ(back.Speed, 0.1);
  EXPECT_EQ(back.Caption, "Menu");
  EXPECT_EQ(back.StyleValue, testing::Style::Size);
  EXPECT_EQ(back.Mask, 5);
  EXPECT_EQ(back.font.Name, "Tahoma");
  EXPECT_EQ(back.name, "Panel1");
  ASSERT_EQ(back.children.size(), 1u);
  EXPECT_EQ(back.children[0]->Left, 9);
  EXPECT_EQ(back.children[0]->name, "Inner");
  // Only values that differ from the defaults were stored.
  for (const auto& [name, value] : r.properties) EXPECT_NE(name, "Font.Charset");
}

TEST(ComponentStream, ApplyErrors) {
  RegisterClass(Widget::StaticClass());
  struct Case {
    const char* property;
    Value value;
    const char* message;
  } cases[] = {{"Nope", Value::Integer(1), "Property Nope does not exist"},
               {"Left", Value::Str("x"), "Invalid property value"},
               {"Style", Value::Identifier("swAll"), "Invalid property value"},
               {"Visible", Value::Integer(1), "Invalid property value"},
               {"Caption", Value::Integer(1), "Invalid property value"}};
  for (const Case& c : cases) {
    ComponentRecord r;
    r.className = "TWidget";
    r.properties.emplace_back(c.property, c.value);
    Widget w;
    try {
      ApplyRecord(w, r);
      ADD_FAILURE() << c.property;
    } catch (const EReadError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  ComponentRecord r;
  r.className = "TWidget";
  ComponentRecord unknown;
  unknown.className = "TUnknown";
  r.children.push_back(unknown);
  Widget w;
  EXPECT_THROW(ApplyRecord(w, r), EReadError);
}

TEST(ComponentStream, SignatureIsOptional) {
  TMemoryStream with(std::string("TPF0rest"));
  EXPECT_TRUE(SkipComponentSignature(with));
  EXPECT_EQ(with.Position(), 4);
  TMemoryStream without(std::string("\x07TWidget", 8));
  EXPECT_FALSE(SkipComponentSignature(without));
  EXPECT_EQ(without.Position(), 0);
}

}  // namespace
}  // namespace gp::reflect
