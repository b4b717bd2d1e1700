#include "engine/widgets/grid.h"

#include <algorithm>
#include <vector>

#include "engine/core/shared_routines.h"
#include "engine/kernel/kernel.h"
#include "engine/core/published.h"
#include "engine/widgets/edit.h"
#include "platform/clock.h"

namespace gp {
namespace {

int ClampCount(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, kMaxGridCount)); }

}  // namespace

TGPCustomGrid::TGPCustomGrid(TGPStructure* owner, int classId) : TGPControls(owner, classId, "TGPCustomGrid") {}

const reflect::ClassInfo& TGPCustomGrid::StaticClass() {
  using G = TGPCustomGrid;
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<G>("TGPCustomGrid", &TGPControls::StaticClass())
          .Ordinal("ColCount", reflect::OrdType::SLong, [](const G& g) { return g.colCount_; },
                   [](G& g, int64_t v) { g.colCount_ = ClampCount(v); })
          .Ordinal("RowCount", reflect::OrdType::SLong, [](const G& g) { return g.rowCount_; },
                   [](G& g, int64_t v) { g.rowCount_ = ClampCount(v); })
          .Field("FixedCols", &G::fixedCols_)
          .Field("FixedRows", &G::fixedRows_)
          .Field("ColPaint", &G::colPaint_)
          .Field("RowPaint", &G::rowPaint_)
          .Field("NameEdit", &G::nameEdit_)
          .Property(EventProperty("OnSelect", &G::OnSelect))
          .Build();
  return info;
}

void TGPCustomGrid::SetColCount(int n) { colCount_ = ClampCount(n); }
void TGPCustomGrid::SetRowCount(int n) { rowCount_ = ClampCount(n); }

std::string TGPCustomGrid::GetCell(int column, int row) const {
  auto r = texts_.find(row);
  if (r == texts_.end()) return {};
  auto c = r->second.find(column);
  return c == r->second.end() ? std::string() : c->second;
}

void TGPCustomGrid::SetCell(int column, int row, const std::string& text) { texts_[row][column] = text; }

int64_t TGPCustomGrid::GetObject(int column, int row) const {
  auto r = objects_.find(row);
  if (r == objects_.end()) return 0;
  auto c = r->second.find(column);
  return c == r->second.end() ? 0 : c->second;
}

void TGPCustomGrid::SetObject(int column, int row, int64_t value) { objects_[row][column] = value; }

int TGPCustomGrid::GetActiveRow() const { return current_.row != -1 ? current_.row : edited_.row; }

TGPEdit* TGPCustomGrid::Editor() const { return dynamic_cast<TGPEdit*>(editor_.Get()); }

TRect TGPCustomGrid::CellRect(TPoint origin, int column, int row) const {
  const int x = origin.x + patternWidth_ * (column + fixedRows_);
  const int y = origin.y + patternHeight_ * (row + fixedCols_);
  return TRect{x, y, x + patternWidth_, y + patternHeight_};
}

TGridCell TGPCustomGrid::CellAt() const {
  if (kernel_ == nullptr || patternWidth_ <= 0 || patternHeight_ <= 0) return {};
  const TPoint origin = GetScreenPos();
  const TPoint mouse{kernel_->MouseX(), kernel_->MouseY()};
  // The first cell in scan order (columns, then rows) that holds the point: edges belong to both
  // neighbours, so a point on a shared edge goes to the earlier one.
  auto firstIndex = [](int offset, int size, int count) {
    if (offset < 0) return -1;
    int i = offset / size;
    if (offset % size == 0 && i > 0) --i;
    return i < count ? i : -1;
  };
  const int column = firstIndex(mouse.x - origin.x - patternWidth_ * fixedRows_, patternWidth_, colCount_);
  const int row = firstIndex(mouse.y - origin.y - patternHeight_ * fixedCols_, patternHeight_, rowCount_);
  if (column < 0 || row < 0 || !PointInRect(mouse, CellRect(origin, column, row))) return {};
  return {column, row};
}

void TGPCustomGrid::Draw() {
  if (!visible_ || patternWidth_ == 0 || patternHeight_ == 0 || colCount_ == 0 || rowCount_ == 0) return;
  IWidgetGraphics* graphics = WidgetGraphics();
  TWidgetPicture look{nullptr, patternWidth_, patternHeight_, transparent_, static_cast<int32_t>(transparentColor_)};
  IWidgetPicture* colPicture = graphics != nullptr ? graphics->NamedPicture(colPaint_, look, true) : nullptr;
  IWidgetPicture* rowPicture = graphics != nullptr ? graphics->NamedPicture(rowPaint_, look, true) : nullptr;
  const TPoint p = GetScreenPos();
  const int w = patternWidth_, h = patternHeight_;
  HoverTest(p.x, p.y, (colCount_ + fixedRows_) * w, (rowCount_ + fixedCols_) * h);
  TGridCell under;
  int a = 0;
  if (enabled_ && clickable_) {
    a = 2;
    if (UnderCursor()) {
      under = CellAt();
      if (MouseCursor()->pendingClick) {
        ConsumeClick();
        if (platform::TicksBetween(lastClick_, Now()) > kWidgetClickInterval / 60) {
          lastClick_ = Now();
          selected_ = !selected_;
          if (OnGPClick) OnGPClick(this);
        }
      } else {
        selected_ = false;
      }
    }
  }
  if (under.column != -1 && selected_) {
    current_ = under;
    if (OnGPClick) OnGPClick(this);
  }
  if (fixedRows_ > 0 && colPicture != nullptr) {
    for (int i = 0; i < rowCount_; ++i) {
      const int frame = i == current_.row ? i * 4 + (selected_ ? 3 : 1) : i * 4 + a;
      colPicture->DrawFrame(frame, p.x, p.y + h * (i + fixedCols_));
    }
  }
  if (fixedCols_ > 0 && rowPicture != nullptr) {
    for (int i = 0; i < colCount_; ++i) {
      const int frame = i == current_.column ? i + (selected_ ? 3 : 1) * colCount_ : i + a * colCount_;
      rowPicture->DrawFrame(frame, p.x + w * (i + fixedRows_), p.y);
    }
  }
  DrawCellTexts(p);
}

void TGPCustomGrid::DrawCellTexts(TPoint origin) {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (graphics == nullptr) return;
  // Column by column; the texts stand as if the columns were 20 pixels wider than the cells.
  // Coordinates off the display are drawn clipped.
  std::vector<std::pair<TGridCell, const std::string*>> cells;
  for (const auto& [row, columns] : texts_) {
    if (row < 0 || row >= rowCount_) continue;
    for (const auto& [column, text] : columns) {
      if (column >= 0 && column < colCount_ && !(TGridCell{column, row} == edited_)) {
        cells.push_back({{column, row}, &text});
      }
    }
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const auto& a, const auto& b) { return a.first.column < b.first.column; });
  for (const auto& [cell, text] : cells) {
    const int x = origin.x + fixedRows_ * patternWidth_ + cell.column * (patternWidth_ + 20);
    const int y = origin.y + fixedCols_ * patternHeight_ + cell.row * patternHeight_;
    const TColor colour = cell == current_ ? font_.ColorBackground : font_.ColorFront;
    graphics->DrawText(font_, *text, TRect{x, y, x + 4096, y + 4096}, colour, TTextAlign::kLeft, false);
  }
}

void TGPCustomGrid::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPControls::Move(flag, rect, list);
  IMouseCursor* cursor = MouseCursor();
  if (cursor == nullptr || kernel_ == nullptr) return;
  if (!(cursor->pendingClick && current_.column != -1 && UnderCursor())) {
    if (cursor->pendingClick && cursor->WidgetUnderCursor() != nullptr && !UnderCursor()) current_ = TGridCell{};
    return;
  }
  const TGridCell clicked = CellAt();
  if (nameEdit_.empty()) {
    kernel_->SetFocusedControl(nullptr);
    if (OnGPClick) OnGPClick(this);
    return;
  }
  auto* form = dynamic_cast<TGPForm*>(Opener());
  if (form != nullptr && Editor() == nullptr) {
    if (auto* editor = dynamic_cast<TGPEdit*>(form->FindChild(nameEdit_))) {
      editor_ = editor;
      editor->SetEditable(false);
    }
  }
  TGPEdit* editor = Editor();
  if (editor == nullptr) return;
  if (editor->Visible() || !(clicked == current_)) {
    EndEdit(true);
    editor->SetVisible(false);
    editor->SetEnabled(false);
    editor_.Reset();
    return;
  }
  ConsumeClick();
  edited_ = current_;
  const TPoint p = GetScreenPos();
  editor->SetLeft(p.x + patternWidth_ * (fixedRows_ + edited_.column));
  editor->SetTop(p.y + patternHeight_ * (fixedCols_ + edited_.row));
  editor->SetText("?");
  kernel_->SetFocusedControl(this);
  editor->SetEnabled(true);
  editor->SetVisible(true);
  if (OnGPClick) OnGPClick(this);
}

void TGPCustomGrid::EndEdit(bool commit) {
  TGPEdit* editor = Editor();
  if (editor != nullptr && editor->Enabled()) {
    if (kernel_ != nullptr) kernel_->SetFocusedControl(nullptr);
    if (commit && editor->Text() != "?") SetCell(edited_.column, edited_.row, editor->Text());
    editor->SetVisible(false);
    editor->SetEnabled(false);
    edited_ = TGridCell{};
    editor->SetText("");
    editor_.Reset();
    selected_ = false;
  }
  if (OnGPExit) OnGPExit(this);
}

void TGPCustomGrid::Hide() {
  EndEdit(true);
  visible_ = false;
  if (IWidgetGraphics* graphics = WidgetGraphics()) {
    if (!colPaint_.empty()) graphics->ReleasePicture(colPaint_);
    if (!rowPaint_.empty()) graphics->ReleasePicture(rowPaint_);
  }
}

}  // namespace gp
