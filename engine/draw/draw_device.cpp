#include "engine/draw/draw_device.h"

#include <algorithm>
#include <cstring>

#include "engine/draw/draw_colors.h"
#include "engine/draw/dx_form.h"

namespace gp {
namespace {

// Nearest-neighbour scaling of the whole of `from` into `rect` of `to` (same format), clipped.
template <typename P>
void StretchRows(const TDirectDrawSurface& from, TDirectDrawSurface& to, const TRect& rect) {
  const int w = rect.Width(), h = rect.Height();
  if (w <= 0 || h <= 0 || from.Empty()) return;
  const int left = std::max(0, rect.left), right = std::min(to.Width(), rect.right);
  const int top = std::max(0, rect.top), bottom = std::min(to.Height(), rect.bottom);
  std::vector<int> columns(static_cast<size_t>(std::max(0, right - left)));
  for (int x = left; x < right; ++x)
    columns[static_cast<size_t>(x - left)] = static_cast<int>(int64_t(x - rect.left) * from.Width() / w);
  for (int y = top; y < bottom; ++y) {
    const int sy = static_cast<int>(int64_t(y - rect.top) * from.Height() / h);
    const P* s = reinterpret_cast<const P*>(from.Bits() + static_cast<ptrdiff_t>(sy) * from.Pitch());
    P* d = reinterpret_cast<P*>(to.Bits() + static_cast<ptrdiff_t>(y) * to.Pitch());
    for (int x = left; x < right; ++x) d[x] = s[columns[static_cast<size_t>(x - left)]];
  }
}

}  // namespace

TGPDraw::TGPDraw() = default;

TGPDraw::~TGPDraw() {
  Finalize();
  if (form_ != nullptr) {
    form_->RemoveListener(listener_);
    form_->OnPaint = nullptr;
  }
  for (TDirectDrawSurface* s : surfaces_) s->DetachDevice();
  surfaces_.clear();
}

void TGPDraw::SetUpDevice(T_DXForm* form, int width, int height) {
  if (form == nullptr) {
    throw EDirectDrawError("Only TLiteFrame class child may act as a TDirectDraw object owner.");
  }
  if (form_ != form) {
    if (form_ != nullptr) {
      form_->RemoveListener(listener_);
      form_->OnPaint = nullptr;
    }
    form_ = form;
    listener_ = form_->AddListener([this](TWindowEventKind kind) { OnWindowEvent(static_cast<int>(kind)); });
    form_->OnPaint = [this] {
      if (windowed_) Present();
    };
  }
  Finalize();
  OpenDisplay();
  primary_ = std::make_unique<TDirectDrawSurface>(this);
  if (!primary_->SetSize(std::max(1, form_->ClientWidth()), std::max(1, form_->ClientHeight()))) {
    throw EDirectDrawSurfaceError(CannotBeMade("Primary Surface"));
  }
  back_ = std::make_unique<TDirectDrawSurface>(this);
  if (!back_->SetSize(width, height)) throw EDirectDrawSurfaceError(CannotBeMade("Surface"));
  Clear(0);
  windowed_ = true;
  UpdateMapping();
  DrawColors().Convert(format_);
}

void TGPDraw::OpenDisplay() {
  const platform::DisplayStatus status =
      form_->Display().Open(!form_->fullScreen, std::max(1, form_->ClientWidth()), std::max(1, form_->ClientHeight()));
  if (status != platform::DisplayStatus::Ok) {
    if (status == platform::DisplayStatus::SurfaceFailed) throw EDirectDrawSurfaceError(CannotBeMade("Primary Surface"));
    throw EDirectDrawError("DirectDraw cannot be initialized");
  }
  const int bits = form_->Display().Format().bitsPerPixel;
  if (bits != 16 && bits != 32) {
    form_->Display().Close();
    throw EDirectDrawError("PixelFormat cannot be initialized");
  }
  format_ = TDirectDrawPixelFormat(bits);
  displayLost_ = false;
}

void TGPDraw::Finalize() {
  back_.reset();
  primary_.reset();
  if (form_ != nullptr) form_->Display().Close();
  windowed_ = false;
}

void TGPDraw::SetPlacement(uint8_t mode) {
  placement_ = mode;
  UpdateMapping();
}

void TGPDraw::UpdateMapping() {
  if (form_ == nullptr || back_ == nullptr) return;
  mapping_.Update(placement_, form_->ClientWidth(), form_->ClientHeight(), back_->Width(), back_->Height());
  if (primary_ != nullptr) primary_->Fill(0);  // the border around a centred buffer stays black
}

void TGPDraw::OnWindowEvent(int kind) {
  switch (static_cast<TWindowEventKind>(kind)) {
    case TWindowEventKind::kResized:
      if (primary_ == nullptr) break;
      // The display and the primary follow the client area.
      try {
        OpenDisplay();
        primary_->SetSize(std::max(1, form_->ClientWidth()), std::max(1, form_->ClientHeight()));
      } catch (const Exception&) {
        displayLost_ = surfacesLost_ = true;
      }
      UpdateMapping();
      break;
    case TWindowEventKind::kMoved:
      UpdateMapping();
      break;
    case TWindowEventKind::kDisplayReset:
      displayLost_ = surfacesLost_ = true;
      break;
    case TWindowEventKind::kExposed:
      break;
  }
}

int TGPDraw::Present() {
  if (primary_ == nullptr || back_ == nullptr || form_ == nullptr) return kDrawInvalidPointer;
  if (back_->IsLost() || primary_->IsLost() || displayLost_) {
    surfacesLost_ = true;
    return kDrawSurfaceLost;
  }
  const TRect rect = mapping_.DisplayRect();
  const TDirectDrawSurface* frame = primary_.get();
  if (rect == back_->Bounds() && primary_->Width() == back_->Width() && primary_->Height() == back_->Height()) {
    frame = back_.get();  // the buffer fills the window exactly: no copy
  } else if (mapping_.Stretched()) {
    if (format_.BitCount() == 16) {
      StretchRows<uint16_t>(*back_, *primary_, rect);
    } else {
      StretchRows<uint32_t>(*back_, *primary_, rect);
    }
  } else {
    primary_->Draw(rect.left, rect.top, back_->Bounds(), back_.get(), false);
  }
  if (!form_->Display().Present(frame->Bits(), frame->Pitch())) {
    displayLost_ = surfacesLost_ = true;
    return kDrawSurfaceLost;
  }
  return kDrawOk;
}

bool TGPDraw::RestoreSurfaces() {
  if (!surfacesLost_) return true;
  if (primary_ == nullptr || back_ == nullptr) return false;
  if (displayLost_) {
    try {
      OpenDisplay();
    } catch (const Exception&) {
      return false;
    }
    UpdateMapping();
  }
  primary_->Restore();
  back_->Restore();
  // A restore event may make or free surfaces: walk a copy, skipping those gone meanwhile.
  const auto surfaces = surfaces_;
  for (TDirectDrawSurface* s : surfaces) {
    if (std::find(surfaces_.begin(), surfaces_.end(), s) != surfaces_.end()) s->RestoreIfLost();
  }
  surfacesLost_ = false;
  return true;
}

void TGPDraw::Clear(uint32_t pixel) {
  if (back_ != nullptr) back_->Fill(pixel);
}

void TGPDraw::WarpCursorTo(TPoint back) {
  if (form_ == nullptr) return;
  const TPoint w = mapping_.BackToWindow(back);
  form_->WarpMouse(w.x, w.y);
}

void TGPDraw::RegisterSurface(TDirectDrawSurface* surface) {
  if (std::find(surfaces_.begin(), surfaces_.end(), surface) == surfaces_.end()) surfaces_.push_back(surface);
}

void TGPDraw::UnregisterSurface(TDirectDrawSurface* surface) { std::erase(surfaces_, surface); }

void TGPDraw::LoseSurfaces() {
  for (TDirectDrawSurface* s : surfaces_) s->Lose();
  surfacesLost_ = true;
}

}  // namespace gp
