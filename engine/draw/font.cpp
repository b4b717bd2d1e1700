#include "engine/draw/font.h"

#include <cmath>

namespace gp {

using reflect::ClassBuilder;
using reflect::ClassInfo;
using reflect::OrdType;
using reflect::PropertyInfo;

TGPFont::TGPFont(const TGPFont& other) : reflect::Reflected(other) { *this = other; }

TGPFont& TGPFont::operator=(const TGPFont& other) {
  if (this == &other) return *this;
  Copies = other.Copies;
  CopiesDirection = other.CopiesDirection;
  DX = other.DX;
  DY = other.DY;
  Rotated = other.Rotated;
  DSize = other.DSize;
  ColorFront = other.ColorFront;
  ColorBackground = other.ColorBackground;
  Direction = other.Direction;
  Height = other.Height;
  Width = other.Width;
  Pitch = other.Pitch;
  name_ = other.name_;
  size_ = other.size_;
  style_ = other.style_;
  charSet_ = other.charSet_;
  handle_ = nullptr;
  return *this;
}

void TGPFont::SetName(const std::string& name) {
  std::string upper = name.substr(0, kMaxNameLength);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  name_ = std::move(upper);
  handle_ = nullptr;
}

void TGPFont::SetSize(int32_t size) {
  size_ = size;
  handle_ = nullptr;
}

void TGPFont::SetStyle(uint8_t style) {
  style_ = style & (fsBold | fsItalic | fsUnderline | fsStrikeOut);
  handle_ = nullptr;
}

void TGPFont::SetCharSet(uint8_t charSet) {
  charSet_ = charSet;
  handle_ = nullptr;
}

int TGPFont::PixelHeight() const {
  if (Height != 0) return std::abs(Height);
  // GDI's default size: the point size at 96 dots per inch.
  return static_cast<int>(std::lround(static_cast<double>(size_) * 96.0 / 72.0));
}

TFontKey TGPFont::Key() const { return TFontKey{name_, size_, style_, charSet_, PixelHeight()}; }

TFontHandle* TGPFont::GetHandle() {
  if (handle_ == nullptr || generation_ != FontCache().Generation()) {
    handle_ = FontCache().Get(Key());
    generation_ = FontCache().Generation();
  }
  return handle_;
}

const ClassInfo& TGPFont::StaticClass() {
  static const ClassInfo info = [] {
    PropertyInfo style;
    style.name = "Style";
    style.kind = reflect::TypeKind::Set;
    style.ordType = OrdType::UByte;
    style.enumNames = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    style.getOrd = [](const reflect::Reflected& o) -> int64_t { return static_cast<const TGPFont&>(o).Style(); };
    style.setOrd = [](reflect::Reflected& o, int64_t v) { static_cast<TGPFont&>(o).SetStyle(static_cast<uint8_t>(v)); };
    return ClassBuilder<TGPFont>("TGPFont")
        .Text("Name", [](const TGPFont& f) { return f.Name(); }, [](TGPFont& f, const std::string& v) { f.SetName(v); })
        .Ordinal("Size", OrdType::SLong, [](const TGPFont& f) -> int64_t { return f.Size(); },
                 [](TGPFont& f, int64_t v) { f.SetSize(static_cast<int32_t>(v)); })
        .Property(std::move(style))
        .Ordinal("CharSet", OrdType::UByte, [](const TGPFont& f) -> int64_t { return f.CharSet(); },
                 [](TGPFont& f, int64_t v) { f.SetCharSet(static_cast<uint8_t>(v)); })
        .Field("Copies", &TGPFont::Copies)
        .Enum("CopiesDirection", &TGPFont::CopiesDirection, {"cdDown", "cdUp"})
        .Field("DX", &TGPFont::DX)
        .Field("DY", &TGPFont::DY)
        .Field("Rotated", &TGPFont::Rotated)
        .Field("DSize", &TGPFont::DSize)
        .Field("ColorFront", &TGPFont::ColorFront)
        .Field("ColorBackground", &TGPFont::ColorBackground)
        .Field("Direction", &TGPFont::Direction)
        .Build();
  }();
  return info;
}

void RegisterFontClass() { reflect::RegisterClass(TGPFont::StaticClass()); }

}  // namespace gp
