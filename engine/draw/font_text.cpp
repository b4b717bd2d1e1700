// Text drawing of TGPFont: line breaking, alignment, and rotation by our own code (the font
// library draws only horizontal text).
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/font.h"
#include "engine/draw/surface.h"
#include "engine/util/constants.h"

namespace gp {
namespace {

constexpr int kTabColumns = 8;

std::string ExpandTabs(const std::string& utf8) {
  std::string out;
  int column = 0;
  for (char c : utf8) {
    if (c == '\t') {
      const int spaces = kTabColumns - column % kTabColumns;
      out.append(static_cast<size_t>(spaces), ' ');
      column += spaces;
    } else if (c == '\n') {
      out += c;
      column = 0;
    } else {
      out += c;
      // Continuation bytes of a character take no column.
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++column;
    }
  }
  return out;
}

int LineWidth(TTF_Font* font, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Lines at line breaks, and at spaces where a line would grow wider than `width`.
std::vector<std::string> BreakLines(TTF_Font* font, const std::string& utf8, int width, bool wordBreak) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('\n', start);
    if (end == std::string::npos) end = utf8.size();
    std::string paragraph = utf8.substr(start, end - start);
    std::erase(paragraph, '\r');
    if (!wordBreak || width <= 0 || LineWidth(font, paragraph) <= width) {
      lines.push_back(paragraph);
    } else {
      std::string line;
      size_t pos = 0;
      while (pos <= paragraph.size()) {
        size_t space = paragraph.find(' ', pos);
        if (space == std::string::npos) space = paragraph.size();
        const std::string word = paragraph.substr(pos, space - pos);
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && LineWidth(font, candidate) > width) {
          lines.push_back(line);
          line = word;
        } else {
          line = candidate;
        }
        pos = space + 1;
      }
      lines.push_back(line);
    }
    start = end + 1;
  }
  return lines;
}

// The ink of the text block: one byte per pixel, nonzero where a glyph covers it.
struct InkBlock {
  int width = 0, height = 0;
  std::vector<uint8_t> ink;
  void Mark(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) ink[static_cast<size_t>(y) * width + x] = 1;
  }
  bool At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<size_t>(y) * width + x] != 0;
  }
};

InkBlock RenderBlock(TTF_Font* font, const std::vector<std::string>& lines, int boxWidth, TTextAlign align) {
  InkBlock block;
  const int skip = std::max(1, TTF_FontLineSkip(font));
  int widest = 0;
  for (const auto& line : lines) widest = std::max(widest, LineWidth(font, line));
  block.width = std::max(boxWidth, widest);
  block.height = skip * static_cast<int>(lines.size());
  block.ink.assign(static_cast<size_t>(block.width) * static_cast<size_t>(block.height), 0);
  const SDL_Color white{255, 255, 255, 255};
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    SDL_Surface* glyphs = TTF_RenderUTF8_Solid(font, lines[i].c_str(), white);
    if (glyphs == nullptr) continue;
    const int w = glyphs->w;
    int left = 0;
    if (align == TTextAlign::kRight) left = boxWidth - w;
    if (align == TTextAlign::kCenter) left = (boxWidth - w) / 2;
    const int top = static_cast<int>(i) * skip;
    SDL_LockSurface(glyphs);
    for (int y = 0; y < glyphs->h; ++y) {
      const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + static_cast<ptrdiff_t>(y) * glyphs->pitch;
      for (int x = 0; x < w; ++x) {
        if (row[x] != 0) block.Mark(left + x, top + y);
      }
    }
    SDL_UnlockSurface(glyphs);
    SDL_FreeSurface(glyphs);
  }
  return block;
}

}  // namespace

TPoint TGPFont::TextExtent(const std::string& text) {
  TFontHandle* handle = GetHandle();
  if (handle == nullptr) return TPoint{};
  const std::string utf8 = ExpandTabs(TextToUtf8(text));
  int w = 0, h = 0;
  if (utf8.empty() || TTF_SizeUTF8(handle->Font(), utf8.c_str(), &w, &h) != 0) {
    return TPoint{0, TTF_FontHeight(handle->Font())};
  }
  return TPoint{w, h};
}

int TGPFont::DrawText(TDirectDrawSurface& target, const std::string& text, const TRect& rect, TColor colour,
                      TTextAlign align, bool wordBreak) {
  TFontHandle* handle = GetHandle();
  if (handle == nullptr || target.Empty()) return 0;
  const std::vector<std::string> lines =
      BreakLines(handle->Font(), ExpandTabs(TextToUtf8(text)), rect.Width(), wordBreak);
  const InkBlock block = RenderBlock(handle->Font(), lines, std::max(0, rect.Width()), align);
  const uint32_t pixel = target.Format().FromColor(colour);

  const double radians = static_cast<double>(Rotated) * M_PI / 180.0;
  if (std::fabs(std::remainder(static_cast<double>(Rotated), 360.0)) < 1e-9) {
    const int right = std::min(rect.right, rect.left + block.width);
    const int bottom = std::min(rect.bottom, rect.top + block.height);
    for (int y = std::max(rect.top, 0); y < std::min(bottom, target.Height()); ++y)
      for (int x = std::max(rect.left, 0); x < std::min(right, target.Width()); ++x)
        if (block.At(x - rect.left, y - rect.top)) target.SetPixel(x, y, pixel);
    return block.height;
  }
  // Rotated counter-clockwise about the rectangle's top-left corner: each target pixel of the
  // turned block's bounds samples the block (no holes).
  const double c = std::cos(radians), s = std::sin(radians);
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (auto [u, v] : {std::pair<double, double>{0, 0}, {block.width, 0}, {0, block.height},
                      {block.width, block.height}}) {
    const double x = u * c + v * s, y = -u * s + v * c;
    minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  const int x0 = std::max(0, rect.left + static_cast<int>(std::floor(minX)));
  const int x1 = std::min(target.Width(), rect.left + static_cast<int>(std::ceil(maxX)) + 1);
  const int y0 = std::max(0, rect.top + static_cast<int>(std::floor(minY)));
  const int y1 = std::min(target.Height(), rect.top + static_cast<int>(std::ceil(maxY)) + 1);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const double dx = x - rect.left + 0.5, dy = y - rect.top + 0.5;
      const double u = c * dx - s * dy, v = s * dx + c * dy;
      if (block.At(static_cast<int>(std::floor(u)), static_cast<int>(std::floor(v)))) target.SetPixel(x, y, pixel);
    }
  }
  return block.height;
}

}  // namespace gp
