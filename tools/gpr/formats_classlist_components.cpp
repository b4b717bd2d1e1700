// Class lists and component records as text.
#include <cstring>
#include <sstream>

#include "engine/data/class_lists.h"
#include "engine/reflect/component_stream.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gpr {

using gp::reflect::CollectionItem;
using gp::reflect::ComponentRecord;
using gp::reflect::Value;
using gp::reflect::ValueType;

// ---- class lists ---------------------------------------------------------------------------

namespace {
const char* const kListNames[5] = {"unit", "element", "cursor", "effect", "interface"};

template <size_t N>
void AddName(std::array<std::string, N>& list, size_t& used, const std::string& name, TokenReader& r) {
  if (used >= N) r.Fail("too many names in this list");
  if (name.empty()) r.Fail("class names must not be empty");
  list[used++] = name;
}

template <size_t N>
void DumpList(std::ostringstream& out, const char* key, const std::array<std::string, N>& list) {
  for (const auto& name : list) {
    if (!name.empty()) out << key << ' ' << Quote(name) << '\n';
  }
}
}  // namespace

std::string PackClassLists(const std::string& source) {
  gp::ClassLists lists;
  size_t used[5] = {};
  for (const Line& line : Tokenize(source)) {
    TokenReader r(line);
    std::string key = r.Word();
    std::string name = r.Text();
    r.ExpectEnd();
    if (key == kListNames[0]) AddName(lists.units, used[0], name, r);
    else if (key == kListNames[1]) AddName(lists.elements, used[1], name, r);
    else if (key == kListNames[2]) AddName(lists.cursors, used[2], name, r);
    else if (key == kListNames[3]) AddName(lists.effects, used[3], name, r);
    else if (key == kListNames[4]) AddName(lists.interfaces, used[4], name, r);
    else r.Fail("unknown list '" + key + "'");
  }
  return gp::WriteClassLists(lists);
}

std::string DumpClassLists(const std::string& bytes) {
  gp::ClassLists lists;
  gp::TMemoryStream s(bytes);
  if (gp::ReadClassLists(s, lists) != 0) throw std::runtime_error("not a class list (signature or version)");
  std::ostringstream out;
  out << "# class lists: one line per name, in class-id order\n";
  DumpList(out, kListNames[0], lists.units);
  DumpList(out, kListNames[1], lists.elements);
  DumpList(out, kListNames[2], lists.cursors);
  DumpList(out, kListNames[3], lists.effects);
  DumpList(out, kListNames[4], lists.interfaces);
  return out.str();
}

// ---- component records ---------------------------------------------------------------------

namespace {

struct TypeName {
  ValueType type;
  const char* name;
};
const TypeName kTypeNames[] = {
    {ValueType::Int8, "int8"},         {ValueType::Int16, "int16"},     {ValueType::Int32, "int32"},
    {ValueType::Int64, "int64"},       {ValueType::Currency, "currency"}, {ValueType::Extended, "extended"},
    {ValueType::Single, "single"},     {ValueType::Double, "double"},   {ValueType::Date, "date"},
    {ValueType::String, "string"},     {ValueType::LString, "lstring"}, {ValueType::Utf8String, "utf8"},
    {ValueType::WString, "wstring"},   {ValueType::Binary, "binary"},   {ValueType::Ident, "ident"},
    {ValueType::True, "true"},         {ValueType::False, "false"},     {ValueType::Nil, "nil"},
    {ValueType::Set, "set"},           {ValueType::List, "list"},       {ValueType::Collection, "collection"}};

const char* NameOf(ValueType t) {
  for (const auto& n : kTypeNames) {
    if (n.type == t) return n.name;
  }
  throw std::runtime_error("value type without a text form");
}

bool IsIdentifier(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.'))
      return false;
  }
  return !(s[0] >= '0' && s[0] <= '9');
}

std::string InlineValue(const Value& v) {
  std::string name = NameOf(v.type);
  switch (v.type) {
    case ValueType::Int8: case ValueType::Int16: case ValueType::Int32: case ValueType::Int64: case ValueType::Currency:
      return name + " " + std::to_string(v.integer);
    case ValueType::Extended: case ValueType::Single: case ValueType::Double: case ValueType::Date:
      return name + " " + FormatReal(v.real);
    case ValueType::String: case ValueType::LString: case ValueType::Utf8String: case ValueType::WString:
    case ValueType::Binary:
      return name + " " + Quote(v.text);
    case ValueType::Ident:
      return IsIdentifier(v.text) ? name + " " + v.text : name + " " + Quote(v.text);
    case ValueType::True: case ValueType::False: case ValueType::Nil:
      return name;
    case ValueType::Set: {
      std::string out = name + " [";
      for (const auto& e : v.set) out += " " + Quote(e);
      return out + " ]";
    }
    case ValueType::List: {
      std::string out = name + " [";
      for (const auto& e : v.list) {
        if (e.type == ValueType::Collection) throw std::runtime_error("a collection inside a list has no text form");
        out += " " + InlineValue(e);
      }
      return out + " ]";
    }
    default:
      throw std::runtime_error("value type without an inline text form");
  }
}

std::string PropertyName(const std::string& name) { return IsIdentifier(name) ? name : Quote(name); }

void DumpProperties(std::ostringstream& out, const std::vector<std::pair<std::string, Value>>& props, int indent);

void DumpProperty(std::ostringstream& out, const std::string& name, const Value& v, int indent) {
  std::string pad(static_cast<size_t>(indent), ' ');
  if (v.type != ValueType::Collection) {
    out << pad << PropertyName(name) << " = " << InlineValue(v) << '\n';
    return;
  }
  out << pad << PropertyName(name) << " = collection\n";
  for (const CollectionItem& item : v.items) {
    out << pad << "  item";
    if (item.hasOrder) out << " order " << InlineValue(item.order);
    out << '\n';
    DumpProperties(out, item.properties, indent + 4);
    out << pad << "  end\n";
  }
  out << pad << "end\n";
}

void DumpProperties(std::ostringstream& out, const std::vector<std::pair<std::string, Value>>& props, int indent) {
  for (const auto& [name, value] : props) DumpProperty(out, name, value, indent);
}

void DumpRecord(std::ostringstream& out, const ComponentRecord& r, int indent) {
  std::string pad(static_cast<size_t>(indent), ' ');
  out << pad << "object " << Quote(r.name) << ' ' << Quote(r.className);
  if (r.hasPrefix || r.flags) out << " flags " << int(r.flags);
  if (r.flags & 2) out << " childpos " << InlineValue(r.childPos);
  out << '\n';
  DumpProperties(out, r.properties, indent + 2);
  for (const auto& child : r.children) DumpRecord(out, child, indent + 2);
  out << pad << "end\n";
}

Value ParseValue(TokenReader& r);

Value ParseTyped(TokenReader& r, const std::string& word) {
  Value v;
  for (const auto& n : kTypeNames) {
    if (word != n.name) continue;
    v.type = n.type;
    switch (n.type) {
      case ValueType::Int8: case ValueType::Int16: case ValueType::Int32: case ValueType::Int64:
      case ValueType::Currency:
        v.integer = r.Integer();
        return v;
      case ValueType::Extended: case ValueType::Single: case ValueType::Double: case ValueType::Date:
        v.real = r.Real();
        return v;
      case ValueType::String: case ValueType::LString: case ValueType::Utf8String: case ValueType::WString:
      case ValueType::Binary:
        v.text = r.Text();
        if (n.type == ValueType::String && v.text.size() > 255) r.Fail("a short string holds at most 255 bytes");
        return v;
      case ValueType::Ident:
        v.text = r.Peek().kind == Token::Text ? r.Text() : r.Word();
        return v;
      case ValueType::True: case ValueType::False: case ValueType::Nil:
        return v;
      case ValueType::Set:
        if (r.Next().kind != Token::Open) r.Fail("'[' was expected");
        while (r.Peek().kind != Token::Close) v.set.push_back(r.Text());
        r.Next();
        return v;
      case ValueType::List:
        if (r.Next().kind != Token::Open) r.Fail("'[' was expected");
        while (r.Peek().kind != Token::Close) v.list.push_back(ParseValue(r));
        r.Next();
        return v;
      default:
        break;
    }
  }
  // Shorthand: numbers and names.
  char* end = nullptr;
  long long i = std::strtoll(word.c_str(), &end, 10);
  if (end != word.c_str() && *end == 0) return Value::Integer(i);
  double d = std::strtod(word.c_str(), &end);
  if (end != word.c_str() && *end == 0) return Value::Real(d);
  return Value::Identifier(word);
}

Value ParseValue(TokenReader& r) {
  const Token& t = r.Next();
  if (t.kind == Token::Text) return Value::Str(t.text);
  if (t.kind != Token::Word) r.Fail("a value was expected");
  return ParseTyped(r, t.text);
}

class ComponentParser {
 public:
  explicit ComponentParser(const std::vector<Line>& lines) : lines_(lines) {}

  std::vector<ComponentRecord> All() {
    std::vector<ComponentRecord> records;
    while (at_ < lines_.size()) records.push_back(Record(0));
    return records;
  }

 private:
  ComponentRecord Record(int depth) {
    if (depth > gp::reflect::kMaxComponentDepth) Fail("objects nested too deeply");
    TokenReader r(lines_[at_++]);
    r.Expect("object");
    ComponentRecord rec;
    rec.name = r.Text();
    rec.className = r.Text();
    while (!r.AtEnd()) {
      std::string option = r.Word();
      if (option == "flags") {
        rec.hasPrefix = true;
        rec.flags = static_cast<uint8_t>(r.Integer() & 0x0F);
      } else if (option == "childpos") {
        rec.childPos = ParseValue(r);
      } else {
        r.Fail("unknown option '" + option + "'");
      }
    }
    for (;;) {
      if (at_ >= lines_.size()) Fail("'end' is missing");
      const Line& line = lines_[at_];
      if (line.tokens[0].kind == Token::Word && line.tokens[0].text == "end" && line.tokens.size() == 1) {
        ++at_;
        return rec;
      }
      if (line.tokens[0].kind == Token::Word && line.tokens[0].text == "object") {
        rec.children.push_back(Record(depth + 1));
        continue;
      }
      rec.properties.push_back(Property());
    }
  }

  std::pair<std::string, Value> Property() {
    TokenReader r(lines_[at_++]);
    const Token& nameToken = r.Next();
    std::string name = nameToken.text;
    r.Expect("=");
    if (!r.AtEnd() && r.Peek().kind == Token::Word && r.Peek().text == "collection") {
      r.Next();
      r.ExpectEnd();
      Value v;
      v.type = ValueType::Collection;
      for (;;) {
        if (at_ >= lines_.size()) Fail("'end' of the collection is missing");
        TokenReader item(lines_[at_++]);
        std::string word = item.Word();
        if (word == "end") break;
        if (word != "item") item.Fail("'item' or 'end' was expected");
        CollectionItem ci;
        if (!item.AtEnd()) {
          item.Expect("order");
          ci.hasOrder = true;
          ci.order = ParseValue(item);
          if (!ci.order.IsInteger()) item.Fail("an item order is an integer");
        }
        for (;;) {
          if (at_ >= lines_.size()) Fail("'end' of the item is missing");
          const Line& line = lines_[at_];
          if (line.tokens[0].kind == Token::Word && line.tokens[0].text == "end" && line.tokens.size() == 1) {
            ++at_;
            break;
          }
          ci.properties.push_back(Property());
        }
        v.items.push_back(std::move(ci));
      }
      return {name, v};
    }
    Value v = ParseValue(r);
    r.ExpectEnd();
    return {name, v};
  }

  [[noreturn]] void Fail(const std::string& message) const {
    throw SourceError(at_ < lines_.size() ? lines_[at_].number : (lines_.empty() ? 0 : lines_.back().number), message);
  }

  const std::vector<Line>& lines_;
  size_t at_ = 0;
};

}  // namespace

std::string PackComponents(const std::string& source) {
  std::vector<Line> lines = Tokenize(source);
  gp::TMemoryStream s;
  for (const ComponentRecord& r : ComponentParser(lines).All()) gp::reflect::WriteComponentRecord(s, r);
  return s.Bytes();
}

std::string DumpComponents(const std::string& bytes) {
  gp::TMemoryStream s(bytes);
  std::ostringstream out;
  out << "# component records, one after another\n";
  while (s.Remaining() > 0) {
    try {
      DumpRecord(out, gp::reflect::ReadComponentRecord(s), 0);
    } catch (const gp::Exception& e) {
      throw std::runtime_error(std::string("component records: ") + e.what());
    }
  }
  return out.str();
}

}  // namespace gpr
