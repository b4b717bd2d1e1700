#include "engine/widgets/button.h"

#include <cmath>

#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"
#include "engine/util/format.h"
#include "engine/widgets/font_properties.h"
#include "engine/widgets/widget_events.h"
#include "platform/clock.h"

namespace gp {

// ---------------------------------------------------------------- TGPButton

TGPButton::TGPButton(TGPStructure* owner, int classId) : TGPButton(owner, classId, "TGPButton") {}

TGPButton::TGPButton(TGPStructure* owner, int classId, const std::string& className)
    : TGPForm(owner, classId, className) {
  visible_ = true;
}

const reflect::ClassInfo& TGPButton::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPButton>("TGPButton", &TGPForm::StaticClass())
          .Property([] {
            reflect::PropertyInfo p;
            p.name = "Enabled";
            p.kind = reflect::TypeKind::Enumeration;
            p.ordType = reflect::OrdType::UByte;
            p.enumNames = {"False", "True"};
            p.getOrd = [](const reflect::Reflected& o) -> int64_t { return static_cast<const TGPButton&>(o).enabled_; };
            p.setOrd = [](reflect::Reflected& o, int64_t v) { static_cast<TGPButton&>(o).SetEnabled(v != 0); };
            return p;
          }())
          .Field("FontName", &TGPButton::fontName_)
          .Text("Caption", [](const TGPButton& b) { return b.caption_; },
                [](TGPButton& b, const std::string& v) { b.SetCaption(v); })
          .Build();
  return info;
}

void TGPButton::SetEnabled(bool b) {
  if (b == enabled_) return;
  enabled_ = b;
  RenderText();
}

void TGPButton::SetCaption(const std::string& text) {
  if (text == caption_) return;
  caption_ = text;
  RenderText();
}

void TGPButton::Click(TGPStructure*, uint8_t) { visible_ = true; }

void TGPButton::Show(TGPStructure* opener, uint8_t) {
  AttachToForm(opener);
  if (OnGPShow) OnGPShow(this);
  visible_ = true;
}

void TGPButton::Draw() {
  if (!visible_) return;
  IWidgetPicture* picture = GetPicture(true);
  if (picture == nullptr) return;
  TPoint p = DrawPosition();
  HoverTest(p.x, p.y, patternWidth_, patternHeight_);
  int frame = 0;
  if (enabled_) {
    frame = 2;
    if (UnderCursor()) {
      frame = 1;
      if (ClickPending()) {
        frame = 3;
        ConsumeClick();
        if (OnGPMouseDown) OnGPMouseDown(this);
      }
    }
  }
  frame_ = frame;
  if (frame == 1) --p.y;
  if (frame == 3) ++p.y;
  picture->DrawFrame(frame, p.x, p.y);
}

void TGPButton::RenderText() {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (graphics == nullptr || fontName_.empty() || caption_.empty()) return;
  const std::string sheetName = enabled_ ? Format("%S_%S", {fontName_, CharsetName(GameCharset())})
                                         : Format("%S_%S_%S", {fontName_, CharsetName(GameCharset()), "FALSE"});
  IWidgetPicture* sheet = graphics->GlyphSheet(sheetName, static_cast<int32_t>(transparentColor_));
  if (sheet == nullptr) return;
  const int glyphWidth = sheet->Width() / 16;
  const int glyphHeight = sheet->Height() / 14;
  if (!textSurface_) textSurface_ = graphics->NewSurface("TGPButton", [this] { surfaceLost_ = true; });
  if (!textSurface_) return;
  if (textSurface_->SetSize(static_cast<int>(caption_.size()) * glyphWidth, glyphHeight)) {
    textSurface_->Fill(0);
    textSurface_->UseTransparentKey();
  }
  auto glyph = [&](unsigned char ch, int x) {
    if (ch < 32) return;
    const int column = (ch - 32) % 16, row = (ch - 32) / 16;
    textSurface_->CopyFrom(*sheet, TRect{column * glyphWidth, row * glyphHeight, (column + 1) * glyphWidth,
                                         (row + 1) * glyphHeight},
                           x, 0);
  };
  bool underlined = false;
  int x = 0;
  for (size_t i = 0; i < caption_.size(); ++i) {
    const unsigned char ch = static_cast<unsigned char>(caption_[i]);
    if (ch == '&' && !underlined) {
      underlined = true;
      glyph('_', x);  // the letter after it is drawn over the underline
      continue;
    }
    glyph(ch, x);
    x += glyphWidth;
  }
  surfaceLost_ = false;
}

// ---------------------------------------------------------------- TGPCheckBox

TGPCheckBox::TGPCheckBox(TGPStructure* owner, int classId) : TGPButton(owner, classId, "TGPCheckBox") {}

const reflect::ClassInfo& TGPCheckBox::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPCheckBox>("TGPCheckBox", &TGPButton::StaticClass())
                                             .Field("Checked", &TGPCheckBox::checked_)
                                             .Build();
  return info;
}

void TGPCheckBox::Draw() {
  if (!visible_) return;
  IWidgetPicture* picture = GetPicture(true);
  if (picture == nullptr) return;
  const TPoint p = DrawPosition();
  HoverTest(p.x, p.y, patternWidth_, patternHeight_);
  int frame = 0;
  if (enabled_) {
    const bool under = UnderCursor();
    const int b = under ? 1 : 2;
    if (under && ClickPending() && platform::TicksBetween(lastToggle_, Now()) > kWidgetClickInterval) {
      lastToggle_ = Now();
      checked_ = !checked_;
      ConsumeClick();
      if (OnGPClick) OnGPClick(this);
    }
    frame = checked_ ? b + 2 : b;
  }
  frame_ = frame;
  picture->DrawFrame(frame, p.x, p.y);
}

// ---------------------------------------------------------------- TGPTrackBar

TGPTrackBar::TGPTrackBar(TGPStructure* owner, int classId) : TGPButton(owner, classId, "TGPTrackBar") {}

const reflect::ClassInfo& TGPTrackBar::StaticClass() {
  static const reflect::ClassInfo info = reflect::ClassBuilder<TGPTrackBar>("TGPTrackBar", &TGPButton::StaticClass())
                                             .Field("Min", &TGPTrackBar::min_)
                                             .Field("Max", &TGPTrackBar::max_)
                                             .Field("Value", &TGPTrackBar::value_)
                                             .Field("Width", &TGPTrackBar::width_)
                                             .Field("Height", &TGPTrackBar::height_)
                                             .Build();
  return info;
}

void TGPTrackBar::Draw() {
  if (!visible_) return;
  IWidgetPicture* picture = GetPicture(true);
  if (picture == nullptr || width_ <= 0 || patternWidth_ <= 0) return;
  const int n = std::max(3, width_ / patternWidth_);
  const TPoint p = DrawPosition();
  HoverTest(p.x, p.y, width_, height_);
  int b = 0;
  bool leftPressed = false, rightPressed = false;
  if (enabled_) {
    const bool under = UnderCursor();
    b = under ? 2 : 4;
    if (under && ClickPending()) {
      ConsumeClick();
      const bool hasRange = !(min_ == 0 && max_ == 0) && min_ != max_;
      if (hasRange && platform::TicksBetween(lastStep_, Now()) > kWidgetClickInterval / 2) {
        const int mouseX = kernel_->MouseX();
        if (mouseX < p.x || mouseX > p.x + width_ / 2) {
          if (value_ < max_) ++value_;
          rightPressed = true;
        } else {
          if (value_ > min_) --value_;
          leftPressed = true;
        }
        lastStep_ = Now();
        if (OnGPClick) OnGPClick(this);
      }
    }
  }
  picture->DrawFrame(leftPressed ? 8 : b, p.x, p.y);
  for (int i = 1; i <= n - 3; ++i) picture->DrawFrame(10, p.x + i * patternWidth_, p.y);
  picture->DrawFrame(rightPressed ? 9 : b + 1, p.x + (n - 2) * patternWidth_, p.y);
  const double step = max_ == min_ ? 0.0 : static_cast<double>(width_ - 3 * patternWidth_) / (max_ - min_);
  const double thumb = p.x + width_ - 2 * patternWidth_ - step * (max_ - value_);
  picture->DrawFrame(11, static_cast<int>(std::nearbyint(thumb)) - halfWidth_, p.y);
}

// ---------------------------------------------------------------- TGPControls

namespace {
TGPFont& ControlFont(reflect::Reflected& w) { return static_cast<TGPControls&>(w).Font(); }
}  // namespace

TGPControls::TGPControls(TGPStructure* owner, int classId, const std::string& className)
    : TGPButton(owner, classId, className) {
  font_.SetCharSet(static_cast<uint8_t>(GameCharset()));
}

const reflect::ClassInfo& TGPControls::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPControls>("TGPControls", &TGPButton::StaticClass())
          .Object("Font", [](TGPControls& c) -> reflect::Reflected* { return &c.font_; })
          .Property(FontNameProperty(ControlFont))
          .Property(FontSizeProperty(ControlFont))
          .Property(FontColorProperty("FontColorFront", ControlFont, &TGPFont::ColorFront))
          .Property(FontColorProperty("FontColorBackground", ControlFont, &TGPFont::ColorBackground))
          .Property(KeyEventProperty<TGPControls>("OnGPKeyDown"))
          .Build();
  return info;
}

}  // namespace gp
