#pragma once
// The drawings of every class and menu picture of the tables.
#include <string>

#include "tools/glendrix_assets/art.h"
#include "tools/glendrix_assets/catalogue.h"

namespace glendrix_assets {

Rgba Colour(unsigned rgb, float alpha = 1);

// The sheet of a unit for one animation state (IDCondition 1..6): frames in rows.
Canvas UnitSheet(const UnitClass& unit, int condition);
Canvas EffectSheet(const EffectClass& effect);
Canvas PanelPicture(const PanelClass& panel);
// A level background: the field of width x height and, right of it, a wall `wall` pixels wide.
Canvas ElementPicture(const ElementClass& element, int width, int height, int wall);
Canvas CursorPicture(const CursorClass& cursor);
// All frames of a menu picture side by side.
Canvas MenuPicture(const FormPicture& picture);
// The level set's preview on the New Game panel.
Canvas PreviewPicture(const std::string& caption, int width, int height);

}  // namespace glendrix_assets
