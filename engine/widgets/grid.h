#pragma once
// The cell grid (the key-configuration and help tables): header pictures for the header column
// and row, cell texts, a click that selects a cell, and a second click on it that opens the cell
// editor (a TGPEdit of the same form named by NameEdit).
#include <cstdint>
#include <map>
#include <string>

#include "engine/widgets/button.h"

namespace gp {

class TGPEdit;

struct TGridCell {
  int column = -1;
  int row = -1;
  friend bool operator==(const TGridCell&, const TGridCell&) = default;
};

// Column and row counts a grid accepts; larger ones are cut to it.
inline constexpr int kMaxGridCount = 4096;

class TGPCustomGrid : public TGPControls {
 public:
  TGPCustomGrid(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  void Draw() override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Hide() override;

  std::string GetCell(int column, int row) const;
  void SetCell(int column, int row, const std::string& text);
  int64_t GetObject(int column, int row) const;
  void SetObject(int column, int row, int64_t value);
  int GetActiveRow() const;
  // The cell under the mouse; (-1, -1) when none.
  TGridCell CellAt() const;
  void EndEdit(bool commit);

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  void SetColCount(int n);
  void SetRowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void SetFixed(int cols, int rows) { fixedCols_ = cols; fixedRows_ = rows; }
  void SetNameEdit(const std::string& name) { nameEdit_ = name; }
  void SetColPaint(const std::string& name) { colPaint_ = name; }
  void SetRowPaint(const std::string& name) { rowPaint_ = name; }
  bool Selected() const { return selected_; }
  TGridCell CurrentCell() const { return current_; }
  void SetCurrentCell(TGridCell cell) { current_ = cell; }
  TGridCell EditedCell() const { return edited_; }
  TGPEdit* Editor() const;

  TNotifyEvent OnSelect;

 private:
  // The cell texts of a grid drawn at `origin`.
  void DrawCellTexts(TPoint origin);
  // The rectangle of a cell with the grid at (x, y).
  TRect CellRect(TPoint origin, int column, int row) const;

  int32_t colCount_ = 0, rowCount_ = 0, fixedCols_ = 0, fixedRows_ = 0;
  std::string colPaint_, rowPaint_, nameEdit_;
  bool selected_ = false;
  bool clickable_ = true;
  TGridCell edited_, current_;
  THandle<TGPStructure> editor_;
  uint32_t lastClick_ = 5;
  std::map<int, std::map<int, std::string>> texts_;
  std::map<int, std::map<int, int64_t>> objects_;
};

}  // namespace gp
