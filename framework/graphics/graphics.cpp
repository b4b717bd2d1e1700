#include "framework/graphics/graphics.h"

#include "framework/graphics/font.h"
#include "framework/graphics/image.h"

namespace Vexa {

namespace {

// Stands in for a missing destination: every draw into it is clipped away.
Image& EmptyImage() {
  static Image empty;
  return empty;
}

// Moves the endpoint (ax, ay) along the segment to the line coordinate `at` of its first axis.
void MoveAlong(double& ax, double& ay, double bx, double by, double at) {
  ay += (at - ax) * (by - ay) / (bx - ax);
  ax = at;
}

}  // namespace

Graphics::Graphics(Image* image) : destImage_(image ? image : &EmptyImage()) {
  clipRect_ = Rect(0, 0, destImage_->GetWidth(), destImage_->GetHeight());
}

void Graphics::NarrowClip(int x, int y, int width, int height) {
  clipRect_ = clipRect_.Intersection(Rect(x + transX_, y + transY_, width, height));
}

void Graphics::FillRect(int x, int y, int width, int height) {
  if (color_.alpha == 0) return;
  const Rect r = Rect(x + transX_, y + transY_, width, height).Intersection(clipRect_);
  if (r.IsEmpty()) return;
  destImage_->FillRect(r, color_, blendMode_);
}

void Graphics::DrawRect(int x, int y, int width, int height) {
  if (color_.alpha == 0) return;
  const Rect outer(x + transX_, y + transY_, width + 1, height + 1);
  if (!outer.Intersects(clipRect_)) return;
  const Rect c = outer.Intersection(clipRect_);
  if (c.x == outer.x) destImage_->FillRect(Rect(c.x, c.y, 1, c.height), color_, blendMode_);
  if (c.y == outer.y) destImage_->FillRect(Rect(c.x, c.y, c.width, 1), color_, blendMode_);
  if (c.x + c.width == outer.x + outer.width)
    destImage_->FillRect(Rect(c.x + c.width - 1, c.y, 1, c.height), color_, blendMode_);
  if (c.y + c.height == outer.y + outer.height)
    destImage_->FillRect(Rect(c.x, c.y + c.height - 1, c.width, 1), color_, blendMode_);
}

void Graphics::DrawLine(int ix1, int iy1, int ix2, int iy2) {
  if (clipRect_.IsEmpty()) return;
  double x1 = ix1 + transX_, y1 = iy1 + transY_, x2 = ix2 + transX_, y2 = iy2 + transY_;
  const double left = clipRect_.x, right = clipRect_.x + clipRect_.width - 1;
  const double top = clipRect_.y, bottom = clipRect_.y + clipRect_.height - 1;
  const double rightOut = clipRect_.x + clipRect_.width, bottomOut = clipRect_.y + clipRect_.height;

  if ((x1 < left && x2 < left) || (x1 >= rightOut && x2 >= rightOut)) return;
  if (x1 < left) MoveAlong(x1, y1, x2, y2, left);
  if (x2 < left) MoveAlong(x2, y2, x1, y1, left);
  if (x1 >= rightOut) MoveAlong(x1, y1, x2, y2, right);
  if (x2 >= rightOut) MoveAlong(x2, y2, x1, y1, right);

  if ((y1 < top && y2 < top) || (y1 >= bottomOut && y2 >= bottomOut)) return;
  // The same moves with the axes exchanged.
  if (y1 < top) MoveAlong(y1, x1, y2, x2, top);
  if (y2 < top) MoveAlong(y2, x2, y1, x1, top);
  if (y1 >= bottomOut) MoveAlong(y1, x1, y2, x2, bottom);
  if (y2 >= bottomOut) MoveAlong(y2, x2, y1, x1, bottom);
  if (x1 < left || x1 > right || x2 < left || x2 > right) return;

  destImage_->DrawLine(x1, y1, x2, y2, color_, blendMode_);
}

void Graphics::DrawString(int x, int y, const std::string& text) {
  if (font_) font_->DrawString(*this, x, y, text, color_, clipRect_);
}

void Graphics::DrawImage(Image* image, int x, int y) {
  if (!image) return;
  const int tx = x + transX_, ty = y + transY_;
  const Rect r = Rect(tx, ty, image->GetWidth(), image->GetHeight()).Intersection(clipRect_);
  const Rect source(r.x - tx, r.y - ty, r.width, r.height);
  if (source.IsEmpty()) return;
  destImage_->CompositeFrom(*image, r.x, r.y, source, ImageColor(), blendMode_);
}

void Graphics::DrawImageRect(Image* image, int x, int y, const Rect& source) {
  if (!image) return;
  // The source must lie inside the image, at a negative origin as past the far edges.
  if (source.x < 0 || source.y < 0 || image->GetWidth() < source.x + source.width ||
      image->GetHeight() < source.y + source.height)
    return;
  const int tx = x + transX_, ty = y + transY_;
  const Rect r = Rect(tx, ty, source.width, source.height).Intersection(clipRect_);
  const Rect clipped(source.x + r.x - tx, source.y + r.y - ty, r.width, r.height);
  if (clipped.IsEmpty()) return;
  destImage_->CompositeFrom(*image, r.x, r.y, clipped, ImageColor(), blendMode_);
}

void Graphics::DrawImageStretched(Image* image, const Rect& dest, const Rect& source) {
  if (!image || dest.width < 1 || dest.height < 1) return;
  const int tx = dest.x + transX_, ty = dest.y + transY_;
  const Rect r = Rect(tx, ty, dest.width, dest.height).Intersection(clipRect_);
  if (r.IsEmpty()) return;
  const double sx = static_cast<double>(source.width) / dest.width;
  const double sy = static_cast<double>(source.height) / dest.height;
  const DoubleRect area(source.x + (r.x - tx) * sx, source.y + (r.y - ty) * sy,
                        source.width + (r.width - dest.width) * sx,
                        source.height + (r.height - dest.height) * sy);
  if (!(area.width > 0) || !(area.height > 0)) return;
  destImage_->CompositeScaled(*image, r, area, ImageColor(), blendMode_);
}

void Graphics::DrawNineGrid(const Rect& rect, Image* image) {
  if (!image) return;
  const int cw = image->GetWidth() / 3;
  const int ch = image->GetHeight() / 3;
  // An image under 3 pixels wide or high has no cells to draw.
  if (cw < 1 || ch < 1) return;
  const int right = rect.x + rect.width - cw;
  const int bottom = rect.y + rect.height - ch;

  DrawImageRect(image, rect.x, rect.y, Rect(0, 0, cw, ch));
  DrawImageRect(image, right, rect.y, Rect(2 * cw, 0, cw, ch));
  DrawImageRect(image, rect.x, bottom, Rect(0, 2 * ch, cw, ch));
  DrawImageRect(image, right, bottom, Rect(2 * cw, 2 * ch, cw, ch));

  const int across = (rect.width - cw - 1) / cw;
  const int down = (rect.height - ch - 1) / ch;

  Graphics edges(*this);
  edges.NarrowClip(rect.x + cw, rect.y, rect.width - 2 * cw, rect.height);
  for (int i = 0; i < across; ++i) {
    edges.DrawImageRect(image, rect.x + cw + i * cw, rect.y, Rect(cw, 0, cw, ch));
    edges.DrawImageRect(image, rect.x + cw + i * cw, bottom, Rect(cw, 2 * ch, cw, ch));
  }

  Graphics sides(*this);
  sides.NarrowClip(rect.x, rect.y + ch, rect.width, rect.height - 2 * ch);
  for (int j = 0; j < down; ++j) {
    sides.DrawImageRect(image, rect.x, rect.y + ch + j * ch, Rect(0, ch, cw, ch));
    sides.DrawImageRect(image, right, rect.y + ch + j * ch, Rect(2 * cw, ch, cw, ch));
  }

  Graphics centre(*this);
  centre.NarrowClip(rect.x + cw, rect.y + ch, rect.width - 2 * cw, rect.height - 2 * ch);
  for (int j = 0; j < down; ++j)
    for (int i = 0; i < across; ++i)
      centre.DrawImageRect(image, rect.x + cw + i * cw, rect.y + ch + j * ch, Rect(cw, ch, cw, ch));
}

}  // namespace Vexa
