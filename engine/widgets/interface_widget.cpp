#include "engine/widgets/interface_widget.h"

#include "engine/core/shared_routines.h"
#include "engine/kernel/kernel.h"
#include "engine/util/format.h"
#include "engine/widgets/text_render.h"
#include "engine/core/published.h"

namespace gp {
namespace {

IWidgetGraphics* g_graphics = nullptr;

TGPStructure* StructureOwner(TGPStructure* owner) {
  if (auto* widget = dynamic_cast<TGPInterface*>(owner)) return widget->Kernel();
  return owner;
}

}  // namespace

IWidgetGraphics* WidgetGraphics() { return g_graphics; }
void SetWidgetGraphics(IWidgetGraphics* graphics) { g_graphics = graphics; }

// ---------------------------------------------------------------- TGPInterface

TGPInterface::TGPInterface(TGPStructure* owner, int classId)
    : TGPSprite(StructureOwner(owner), classId), ownerWidget_(dynamic_cast<TGPInterface*>(owner)) {
  shown_ = true;
  inherited_ = 1;
  rerender_ = true;
}

TGPInterface::~TGPInterface() {
  textSurface_.reset();
  if (field_ != nullptr && field_->Widget() == this) field_->SetWidget(nullptr);
}

const reflect::ClassInfo& TGPInterface::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPInterface>("TGPInterface", &TGPSprite::StaticClass())
          .Ordinal("Left", reflect::OrdType::SLong, [](const TGPInterface& w) { return w.left_; },
                   [](TGPInterface& w, int64_t v) { w.left_ = static_cast<int>(v); })
          .Ordinal("Top", reflect::OrdType::SLong, [](const TGPInterface& w) { return w.top_; },
                   [](TGPInterface& w, int64_t v) { w.top_ = static_cast<int>(v); })
          .Field("Cursor", &TGPInterface::cursor_)
          .Build();
  return info;
}

void TGPInterface::ForgetField(TGPField* field) {
  if (field_ == field) field_ = nullptr;
}

void TGPInterface::SetField(TGPField* field) {
  field_ = field;
  if (field != nullptr) field->SetWidget(this);
}

TPoint TGPInterface::GetScreenPos() const {
  TPoint p{left_, top_};
  if (auto* base = dynamic_cast<const TGPBaseInterface*>(this); base != nullptr && base->Alignment() != TGPAlignment::gaNo) {
    p = {0, 0};
  }
  if (ownerWidget_ != nullptr) {
    p.x += ownerWidget_->Left();
    p.y += ownerWidget_->Top();
  }
  return p;
}

bool TGPInterface::EnsureTextSurface(const std::string& name) {
  if (textSurface_) return true;
  IWidgetGraphics* graphics = WidgetGraphics();
  if (graphics == nullptr) return false;
  textSurface_ = graphics->NewSurface(name, [this] {
    surfaceLost_ = true;
    rerender_ = true;
  });
  if (!textSurface_) return false;
  if (textSurface_->SetSize(patternWidth_, patternHeight_)) {
    textSurface_->Fill(0);
    textSurface_->UseTransparentKey();
  }
  return true;
}

void TGPInterface::RenderFontText(TGPFont& font, const std::string& text, TGPAlignment alignment) {
  if (!EnsureTextSurface("TGPText")) return;
  RenderTextCopies(*textSurface_, font, text, patternWidth_, patternHeight_, alignment);
  if (font.Copies > 0) rerender_ = false;
}

void AddWidget(TGPStructure* owner, TGPStructure* widget) {
  if (owner == nullptr || widget == nullptr) return;
  if (auto* kernel = dynamic_cast<TGPKernel*>(owner)) {
    kernel->AddWidget(widget);
    return;
  }
  widget->SetOwner(owner);
  owner->ValidateRename(widget, std::string(), widget->Name());
  owner->AppendChild(widget);
}

std::string NewWidgetName(const std::string& className, const TGPStructure* owner) {
  return Format("%S%D", {className, int64_t{owner != nullptr ? owner->GetChildCount() : 0}});
}

// ---------------------------------------------------------------- TGPGameInterface

TGPGameInterface::TGPGameInterface(TGPStructure* owner, int classId) : TGPInterface(owner, classId) {
  if (ownerWidget_ != nullptr) {
    AddWidget(ownerWidget_, this);
  } else if (TGPKernel* kernel = dynamic_cast<TGPKernel*>(owner)) {
    if (kernel->ExtraStructures() == nullptr) kernel->SetExtraStructures(std::make_unique<TListStructure>());
    kernel->ExtraStructures()->Add(this);
  }
}

const reflect::ClassInfo& TGPGameInterface::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPGameInterface>("TGPGameInterface", &TGPInterface::StaticClass()).Build();
  return info;
}

// ---------------------------------------------------------------- TGPBaseInterface

TGPBaseInterface::TGPBaseInterface(TGPStructure* owner, int classId) : TGPInterface(owner, classId) {}

const reflect::ClassInfo& TGPBaseInterface::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPBaseInterface>("TGPBaseInterface", &TGPInterface::StaticClass())
          .Text("Name", [](const TGPBaseInterface& w) { return w.Name(); },
                [](TGPBaseInterface& w, const std::string& v) { w.SetName(v); })
          .Property(EventProperty("OnGPClick", &TGPBaseInterface::OnGPClick))
          .Property(EventProperty("OnGPExit", &TGPStructure::OnGPExit))
          .Property(EventProperty("OnGPEnter", &TGPStructure::OnGPEnter))
          .Build();
  return info;
}

IWidgetPicture* TGPBaseInterface::GetPicture(bool load) {
  IWidgetGraphics* graphics = WidgetGraphics();
  if (paint_.empty() || graphics == nullptr) return nullptr;
  try {
    TWidgetPicture look = Look();
    return graphics->WidgetPicture(look, load);
  } catch (...) {
    paint_.clear();
    throw;
  }
}

IMouseCursor* TGPBaseInterface::MouseCursor() const { return kernel_ != nullptr ? kernel_->Mouse() : nullptr; }

bool TGPBaseInterface::UnderCursor() const {
  IMouseCursor* cursor = MouseCursor();
  return cursor != nullptr && cursor->WidgetUnderCursor() == this;
}

bool TGPBaseInterface::ClickPending() const { return UnderCursor() && MouseCursor()->pendingClick; }

void TGPBaseInterface::ConsumeClick() const {
  if (IMouseCursor* cursor = MouseCursor()) cursor->pendingClick = false;
}

uint32_t TGPBaseInterface::Now() const { return kernel_ != nullptr ? kernel_->Clock().NowMs() : 0; }

TPoint TGPBaseInterface::Centred(TPoint p) const {
  if (alignment_ != TGPAlignment::gaCenter || kernel_ == nullptr) return p;
  return {p.x + kernel_->GetDisplayWidth() / 2 - halfWidth_, p.y + kernel_->GetDisplayHeight() / 2 - halfHeight_};
}

bool TGPBaseInterface::HoverTest(int x, int y, int width, int height) {
  IMouseCursor* cursor = MouseCursor();
  if (cursor == nullptr || !cursor->hoverTracking) return false;
  const TRect r{x, y, x + width, y + height};
  if (PointInRect(TPoint{kernel_->MouseX(), kernel_->MouseY()}, r)) {
    kernel_->UpdateHover(this);
  } else if (cursor->WidgetUnderCursor() == this) {
    cursor->widgetUnder = opener_.Get();
  }
  return true;
}

bool TGPBaseInterface::IsExactForm() const { return Class().name == "TGPForm"; }

void TGPBaseInterface::AttachToForm(TGPStructure* form) {
  if (IsExactForm() && kernel_ != nullptr) {
    TGPStructure* active = kernel_->ActiveForm();
    opener_ = active != nullptr && active->Visible() && active != this ? active : form;
    kernel_->SetActiveForm(this);
  } else {
    opener_ = form;
  }
  auto* opener = dynamic_cast<TGPInterface*>(opener_.Get());
  stackingLevel_ = opener != nullptr ? opener->StackingLevel() + 1 : 0;
}

void TGPBaseInterface::ResetDrawCounters() {
  drawCounter_ = 0;
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->ResetDrawCounters();
}

void TGPBaseInterface::Hide() {
  visible_ = false;
  if (IWidgetGraphics* graphics = WidgetGraphics(); graphics != nullptr && !paint_.empty()) {
    graphics->ReleasePicture(paint_);
  }
}

TGPStructure* TGPBaseInterface::AddingOwner() const {
  return ownerWidget_ != nullptr ? static_cast<TGPStructure*>(ownerWidget_) : static_cast<TGPStructure*>(kernel_);
}

void TGPBaseInterface::DrawChildren() {
  for (int i = 0; i < GetChildCount(); ++i) {
    TGPStructure* child = GetChild(i);
    if (auto* widget = dynamic_cast<TGPInterface*>(child)) widget->SetInheritedFlag(inherited_);
    child->Draw();
  }
}

}  // namespace gp
