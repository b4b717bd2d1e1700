#include "engine/widgets/font_properties.h"

namespace gp {
namespace {

TGPFont& FontOfConst(TFontOf font, const reflect::Reflected& widget) {
  return font(const_cast<reflect::Reflected&>(widget));
}

reflect::PropertyInfo Ordinal(const std::string& name, reflect::OrdType type) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Integer;
  p.ordType = type;
  return p;
}

}  // namespace

reflect::PropertyInfo FontNameProperty(TFontOf font) {
  reflect::PropertyInfo p;
  p.name = "FontName";
  p.kind = reflect::TypeKind::LString;
  p.getStr = [font](const reflect::Reflected& w) { return FontOfConst(font, w).Name(); };
  p.setStr = [font](reflect::Reflected& w, const std::string& v) { font(w).SetName(v); };
  return p;
}

reflect::PropertyInfo FontSizeProperty(TFontOf font) {
  reflect::PropertyInfo p = Ordinal("FontSize", reflect::OrdType::UByte);
  p.getOrd = [font](const reflect::Reflected& w) -> int64_t { return FontOfConst(font, w).Size() & 0xFF; };
  p.setOrd = [font](reflect::Reflected& w, int64_t v) { font(w).SetSize(static_cast<int32_t>(v)); };
  return p;
}

reflect::PropertyInfo FontCopiesProperty(TFontOf font) {
  reflect::PropertyInfo p = Ordinal("FontCopies", reflect::OrdType::UByte);
  p.getOrd = [font](const reflect::Reflected& w) -> int64_t { return FontOfConst(font, w).Copies; };
  p.setOrd = [font](reflect::Reflected& w, int64_t v) { font(w).Copies = static_cast<uint8_t>(v); };
  return p;
}

reflect::PropertyInfo FontCopiesDirectionProperty(TFontOf font) {
  reflect::PropertyInfo p;
  p.name = "FontCopiesDirection";
  p.kind = reflect::TypeKind::Enumeration;
  p.ordType = reflect::OrdType::UByte;
  p.enumNames = {"cdDown", "cdUp"};
  p.getOrd = [font](const reflect::Reflected& w) -> int64_t {
    return static_cast<int64_t>(FontOfConst(font, w).CopiesDirection);
  };
  p.setOrd = [font](reflect::Reflected& w, int64_t v) { font(w).CopiesDirection = static_cast<TCopiesDirection>(v); };
  return p;
}

reflect::PropertyInfo FontColorProperty(const std::string& name, TFontOf font, TColor TGPFont::*colour) {
  reflect::PropertyInfo p = Ordinal(name, reflect::OrdType::SLong);
  p.getOrd = [font, colour](const reflect::Reflected& w) -> int64_t { return FontOfConst(font, w).*colour; };
  p.setOrd = [font, colour](reflect::Reflected& w, int64_t v) { font(w).*colour = static_cast<TColor>(v); };
  return p;
}

reflect::PropertyInfo FontRealProperty(const std::string& name, TFontOf font, float TGPFont::*value) {
  reflect::PropertyInfo p;
  p.name = name;
  p.kind = reflect::TypeKind::Float;
  p.getFloat = [font, value](const reflect::Reflected& w) -> double { return FontOfConst(font, w).*value; };
  p.setFloat = [font, value](reflect::Reflected& w, double v) { font(w).*value = static_cast<float>(v); };
  return p;
}

}  // namespace gp
