#include "engine/core/game_data.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/util/errors.h"
#include "engine/util/geometry.h"

namespace gp {

int32_t VariantToInt(const TVariant& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? -1 : 0;
  if (auto* d = std::get_if<double>(&v)) {
    if (!std::isfinite(*d) || *d < -2147483648.5 || *d > 2147483647.5) {
      throw ERangeError("Range check error: " + std::to_string(*d) + " is outside 32 bits");
    }
    return static_cast<int32_t>(RoundEven(*d));
  }
  if (auto* s = std::get_if<std::string>(&v)) return StrToInt(*s);
  return 0;
}

double VariantToDouble(const TVariant& v) {
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* i = std::get_if<int32_t>(&v)) return *i;
  if (auto* b = std::get_if<bool>(&v)) return *b ? -1.0 : 0.0;
  if (auto* s = std::get_if<std::string>(&v)) {
    char* end = nullptr;
    const double d = std::strtod(s->c_str(), &end);
    if (s->empty() || end == nullptr || *end != '\0') {
      throw EConvertError("'" + *s + "' is not a valid floating point value");
    }
    return d;
  }
  return 0.0;
}

TGPField::TGPField(TGPFieldType kind) : kind_(kind) {
  switch (kind) {
    case TGPFieldType::ftInteger: size_ = 4; break;
    case TGPFieldType::ftBoolean: size_ = 1; break;
    case TGPFieldType::ftFloat: size_ = 8; break;
    default: size_ = 0; break;
  }
}

void TGPField::SetValue(const TVariant& v) {
  switch (kind_) {
    case TGPFieldType::ftInteger:
      intValue_ = VariantToInt(v);
      written_ = true;
      break;
    case TGPFieldType::ftBoolean:
      boolValue_ = static_cast<uint8_t>(VariantToInt(v) & 0xFF);
      written_ = true;
      break;
    case TGPFieldType::ftFloat:
      floatValue_ = VariantToDouble(v);
      written_ = true;
      break;
    case TGPFieldType::ftArray: {
      const int32_t value = VariantToInt(v);
      elements_.push_back(value);
      size_ = static_cast<int>(elements_.size()) * 4;
      if (value >= 0 && value <= 255) members_.set(static_cast<size_t>(value));
      written_ = true;
      break;
    }
    default:
      break;
  }
  changed_ = true;
}

TVariant TGPField::GetValue() {
  changed_ = false;
  const bool hasBuffer = kind_ == TGPFieldType::ftArray ? !elements_.empty() : written_;
  if (!hasBuffer) return int32_t{0};
  switch (kind_) {
    case TGPFieldType::ftInteger: return intValue_;
    case TGPFieldType::ftBoolean: return boolValue_ != 0;
    case TGPFieldType::ftFloat: return floatValue_;
    case TGPFieldType::ftArray:
      return elementIndex_ >= 0 && elementIndex_ < static_cast<int>(elements_.size())
                 ? TVariant{elements_[static_cast<size_t>(elementIndex_)]}
                 : TVariant{int32_t{0}};
    default: return std::monostate{};
  }
}

void TGPField::AsText(std::string& text) const {
  switch (kind_) {
    case TGPFieldType::ftInteger: text = std::to_string(written_ ? intValue_ : 0); break;
    case TGPFieldType::ftBoolean: text = (written_ && boolValue_ != 0) ? "true" : "false"; break;
    case TGPFieldType::ftFloat: {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "%.15G", written_ ? floatValue_ : 0.0);
      std::string s = buffer;
      // Exponents the way the engine writes them: "1E20", "1E-5".
      const size_t e = s.find('E');
      if (e != std::string::npos) {
        std::string mantissa = s.substr(0, e);
        std::string exponent = s.substr(e + 1);
        bool negative = false;
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
          negative = exponent[0] == '-';
          exponent.erase(0, 1);
        }
        while (exponent.size() > 1 && exponent[0] == '0') exponent.erase(0, 1);
        s = mantissa + "E" + (negative ? "-" : "") + exponent;
      }
      text = s;
      break;
    }
    default:
      break;
  }
}

std::string TGPField::AsText() const {
  std::string text;
  AsText(text);
  return text;
}

int TGPField::GetCount() const {
  switch (kind_) {
    case TGPFieldType::ftInteger:
    case TGPFieldType::ftBoolean:
    case TGPFieldType::ftFloat: return 1;
    case TGPFieldType::ftArray: return static_cast<int>(elements_.size());
    default: return 0;
  }
}

TVariant TGPField::GetElement(int i) const {
  if (i < 0 || i >= GetCount()) return int32_t{-1};
  switch (kind_) {
    case TGPFieldType::ftArray: return elements_[static_cast<size_t>(i)];
    case TGPFieldType::ftInteger: return written_ ? intValue_ : 0;
    case TGPFieldType::ftBoolean: return written_ && boolValue_ != 0;
    case TGPFieldType::ftFloat: return written_ ? floatValue_ : 0.0;
    default: return std::monostate{};
  }
}

void TGPField::ClearList() {
  if (kind_ != TGPFieldType::ftArray) return;
  elements_.clear();
  elements_.shrink_to_fit();
  size_ = 0;
  members_.reset();
}

bool TrySetValue(TGPField* field, const TVariant& v) {
  if (field == nullptr) return false;
  field->SetValue(v);
  return true;
}

TVariant TryGetValue(TGPField* field) { return field == nullptr ? TVariant{int32_t{-1}} : field->GetValue(); }

int TryGetCount(TGPField* field) { return field == nullptr ? -1 : field->GetCount(); }

void TryClearList(TGPField* field) {
  if (field != nullptr) field->ClearList();
}

std::bitset<256> TryGetMembers(TGPField* field) {
  return field == nullptr ? std::bitset<256>{} : field->Members();
}

TGPData::~TGPData() { Clear(); }

int TGPData::AddField(TGPFieldHolder* widget, TGPFieldType kind, TGPField*& field) {
  field = AddField(widget, kind);
  return 0;
}

TGPField* TGPData::AddField(TGPFieldHolder* widget, TGPFieldType kind) {
  auto field = std::make_unique<TGPField>(kind);
  field->SetWidget(widget);
  TGPField* raw = field.get();
  fields_.push_back(std::move(field));
  return raw;
}

void TGPData::Add(std::unique_ptr<TGPField> field) {
  if (field) fields_.push_back(std::move(field));
}

TGPField* TGPData::GetItem(int i) const {
  CheckListIndex(i, Count());
  return fields_[static_cast<size_t>(i)].get();
}

void TGPData::Clear() {
  auto fields = std::move(fields_);
  fields_.clear();
  for (auto& field : fields) {
    if (field->Widget() != nullptr) field->Widget()->ForgetField(field.get());
  }
  fields.clear();
  refs.Forget();
}

}  // namespace gp

namespace gp {
namespace {

std::string VariantText(const TVariant& v) {
  if (auto* i = std::get_if<int32_t>(&v)) return std::to_string(*i);
  if (auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
  if (auto* d = std::get_if<double>(&v)) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.17g", *d);
    return buffer;
  }
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  return {};
}

// The variant a text stands for: a whole number in 32 bits, "True"/"False", a real, else the text.
TVariant TextVariant(const std::string& text) {
  if (reflect::SameIdentifier(text, "True")) return true;
  if (reflect::SameIdentifier(text, "False")) return false;
  if (!text.empty()) {
    char* end = nullptr;
    errno = 0;
    const long long whole = std::strtoll(text.c_str(), &end, 10);
    if (*end == '\0' && errno == 0 && whole >= INT32_MIN && whole <= INT32_MAX) return static_cast<int32_t>(whole);
    const double real = std::strtod(text.c_str(), &end);
    if (*end == '\0') return real;
  }
  return text;
}

}  // namespace

const reflect::ClassInfo& TGPField::StaticClass() {
  static const reflect::ClassInfo info = [] {
    reflect::PropertyInfo value;
    value.name = "Value";
    value.kind = reflect::TypeKind::Variant;
    // Reading the property is a read of the field (it clears Changed), as in code.
    value.getStr = [](const reflect::Reflected& o) {
      return VariantText(const_cast<TGPField&>(static_cast<const TGPField&>(o)).GetValue());
    };
    value.setStr = [](reflect::Reflected& o, const std::string& text) {
      static_cast<TGPField&>(o).SetValue(TextVariant(text));
    };
    return reflect::ClassBuilder<TGPField>("TGPField").Property(std::move(value)).Build();
  }();
  return info;
}

}  // namespace gp
