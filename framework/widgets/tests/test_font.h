#pragma once
// A font for tests: every character is 6 pixels wide, ascent 10, height 14; drawn strings are recorded.
#include <string>
#include <vector>

#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"

struct DrawnText {
  int x;
  int y;
  std::string text;
  Vexa::Color color;
};

class TestFont : public Vexa::Font {
 public:
  TestFont() {
    ascent_ = 10;
    height_ = 14;
  }
  int MeasureWidth(const std::string& text) const override { return 6 * static_cast<int>(text.size()); }
  void DrawString(Vexa::Graphics& g, int x, int y, const std::string& text, const Vexa::Color& color,
                  const Vexa::Rect&) const override {
    if (!text.empty()) drawn->push_back({x + g.GetTransX(), y + g.GetTransY(), text, color});
  }
  std::unique_ptr<Vexa::Font> Duplicate() const override { return std::make_unique<TestFont>(*this); }

  std::shared_ptr<std::vector<DrawnText>> drawn = std::make_shared<std::vector<DrawnText>>();
};
