#pragma once
// Published properties of a widget that read and write its font directly (FontName, FontSize,
// FontColorFront ...): labels and the keyboard-focus controls publish them.
#include <string>

#include "engine/draw/font.h"
#include "engine/reflect/reflect.h"

namespace gp {

// The widget's font.
using TFontOf = TGPFont& (*)(reflect::Reflected& widget);

reflect::PropertyInfo FontNameProperty(TFontOf font);
// FontSize: the low byte of the font's size.
reflect::PropertyInfo FontSizeProperty(TFontOf font);
reflect::PropertyInfo FontCopiesProperty(TFontOf font);
reflect::PropertyInfo FontCopiesDirectionProperty(TFontOf font);
// A colour of the font (ColorFront or ColorBackground).
reflect::PropertyInfo FontColorProperty(const std::string& name, TFontOf font, TColor TGPFont::*colour);
// A real of the font (DX, DY, Rotated, Direction).
reflect::PropertyInfo FontRealProperty(const std::string& name, TFontOf font, float TGPFont::*value);

}  // namespace gp
