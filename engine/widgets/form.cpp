#include "engine/widgets/form.h"

#include "engine/kernel/kernel.h"
#include "engine/widgets/grid.h"
#include "engine/core/published.h"

namespace gp {

TGPForm::TGPForm(TGPStructure* owner, int classId) : TGPForm(owner, classId, "TGPForm") {}

TGPForm::TGPForm(TGPStructure* owner, int classId, const std::string& className) : TGPBaseInterface(owner, classId) {
  TGPStructure* namedIn = AddingOwner();
  SetName(NewWidgetName(className, namedIn));
  AddWidget(namedIn, this);
  frame_ = 0;
  transparent_ = true;
  visible_ = false;
}

const reflect::ClassInfo& TGPForm::StaticClass() {
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPForm>("TGPForm", &TGPBaseInterface::StaticClass())
          .Enum("Alignment", &TGPForm::alignment_, AlignmentNames())
          .Field("MIDIFile", &TGPForm::midiFile_)
          .Field("Background", &TGPForm::background_)
          .Text("Name", [](const TGPForm& w) { return w.Name(); }, [](TGPForm& w, const std::string& v) { w.SetName(v); })
          .Field("Paint", &TGPForm::paint_)
          .Field("Transparent", &TGPForm::transparent_)
          .Ordinal("TransparentColor", reflect::OrdType::SLong,
                   [](const TGPForm& w) { return static_cast<int32_t>(w.transparentColor_); },
                   [](TGPForm& w, int64_t v) { w.transparentColor_ = static_cast<uint32_t>(v); })
          .Field("TimeShow", &TGPForm::timeShow_)
          .Property(EventProperty("OnGPCreate", &TGPForm::OnGPCreate))
          .Property(EventProperty("OnGPShow", &TGPForm::OnGPShow))
          .Property(EventProperty("OnGPHide", &TGPForm::OnGPHide))
          .Build();
  return info;
}

void TGPForm::Draw() {
  if (!visible_) return;
  TPoint p = GetScreenPos();
  if (alignment_ == TGPAlignment::gaCenter && kernel_ != nullptr) {
    p = {kernel_->GetDisplayWidth() / 2 + p.x - halfWidth_, kernel_->GetDisplayHeight() / 2 + p.y - halfHeight_};
    left_ = p.x;
    top_ = p.y;
  }
  HoverTest(p.x, p.y, patternWidth_, patternHeight_);
  if (IWidgetGraphics* graphics = WidgetGraphics(); graphics != nullptr && !background_.empty()) {
    TWidgetPicture whole{nullptr, 0, 0, transparent_, static_cast<int32_t>(transparentColor_)};
    if (IWidgetPicture* back = graphics->NamedPicture(background_, whole, true)) back->DrawFrame(0, 0, 0);
  }
  if (IWidgetPicture* picture = GetPicture(true)) picture->DrawFrame(0, p.x, p.y);
  DrawChildren();
}

void TGPForm::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  for (int i = 0; i < GetChildCount(); ++i) {
    if (auto* grid = dynamic_cast<TGPCustomGrid*>(GetChild(i))) grid->Move(flag, rect, list);
  }
  if (timeShow_ != 0) {
    ++ticksShown_;
    if (ticksShown_ > timeShow_ && kernel_ != nullptr) kernel_->CommandLine().PostHide(this);
  }
}

void TGPForm::ShowCursorAndAttachChildren(bool dropHover) {
  if (IMouseCursor* cursor = MouseCursor(); cursor != nullptr && cursor_ != -1) {
    cursor->AsStructure().Show(this, 0);
    if (dropHover) {
      cursor->widgetUnder.Reset();
      cursor->pendingClick = false;
    }
  }
  for (int i = 0; i < GetChildCount(); ++i) {
    if (auto* child = dynamic_cast<TGPBaseInterface*>(GetChild(i))) child->AttachToForm(this);
  }
}

void TGPForm::Click(TGPStructure* opener, uint8_t state) {
  ticksShown_ = 0;
  AttachToForm(opener);
  ResetDrawCounters();
  storedState_ = state;
  if (kernel_ != nullptr) kernel_->SetState(kStateFormsOnly);
  ShowCursorAndAttachChildren(true);
  if (OnGPShow) OnGPShow(this);
  visible_ = true;
}

void TGPForm::Show(TGPStructure* opener, uint8_t state) {
  ticksShown_ = 0;
  AttachToForm(opener);
  ResetDrawCounters();
  if (OnGPShow) OnGPShow(this);
  storedState_ = state;
  if (kernel_ != nullptr) kernel_->SetState(kStateFormsOverGame);
  ShowCursorAndAttachChildren(false);
  visible_ = true;
}

void TGPForm::Hide() {
  TGPBaseInterface::Hide();
  // Only the active form gives up that place: a button hidden by its form's show handler must not
  // leave the kernel without the form it is drawing.
  if (kernel_ != nullptr && (IsExactForm() || kernel_->ActiveForm() == this)) kernel_->SetActiveForm(nullptr);
  visible_ = false;
  if (kernel_ != nullptr) kernel_->UpdateHover(nullptr);
  RestoreState();
  if (OnGPHide) OnGPHide(this);
}

void TGPForm::RestoreState() {
  if (!IsExactForm()) return;
  if (kernel_ != nullptr) kernel_->SetState(storedState_);
  if (IMouseCursor* cursor = MouseCursor(); cursor != nullptr && cursor_ != -1) cursor->AsStructure().Hide();
  auto* opener = dynamic_cast<TGPForm*>(opener_.Get());
  if (opener != nullptr && opener != this && opener->Visible()) opener->Show(nullptr, storedState_);
  opener_.Reset();
}

}  // namespace gp
