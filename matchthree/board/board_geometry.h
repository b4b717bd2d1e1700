#pragma once
// Where the 8 x 8 grid lies in the 640 x 480 window.

namespace winqor {

constexpr int kGridSize = 8;
constexpr int kGemSize = 49;         // a gem picture is 49 x 49
constexpr int kGemPitch = 51;        // distance between neighbouring cells
constexpr int kHalfGem = 24;         // from a gem picture's corner to its centre
constexpr int kGridLeft = 203;       // x of column 0
constexpr int kGridTop = 16;         // y of row 0
constexpr int kScreenWidth = 640;    // the board widget covers the whole window
constexpr int kScreenHeight = 480;

constexpr int GetColumnX(int col) { return kGemPitch * col + kGridLeft; }
constexpr int GetRowY(int row) { return kGemPitch * row + kGridTop; }

// Width and height of the board area (column 7's x minus column 0's, plus a gem).
constexpr int GetBoardSize() { return GetColumnX(kGridSize - 1) - GetColumnX(0) + kGemSize; }
constexpr int GetBoardCenterX() { return GetColumnX(0) + GetBoardSize() / 2; }
constexpr int GetBoardCenterY() { return GetRowY(0) + GetBoardSize() / 2; }

static_assert(GetBoardSize() == 406 && GetBoardCenterX() == 406 && GetBoardCenterY() == 219);

constexpr bool IsOnGrid(int col, int row) {
  return col >= 0 && col < kGridSize && row >= 0 && row < kGridSize;
}

// Stereo pan (hundredths of a decibel) for a sound made at screen x: -800 at the board's left
// edge, 800 at its right edge.
constexpr int GetPanForX(int x) {
  return static_cast<int>(static_cast<double>(x - GetBoardCenterX()) / GetBoardSize() * 2 * 800);
}

}  // namespace winqor
