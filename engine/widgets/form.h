#pragma once
// In-game forms: shown over the running game (Show, kernel state 3) or over an interface-only
// screen (Click, kernel state 4); hiding one restores the kernel state it stored and shows the
// form that opened it again. A form may hide itself after TimeShow ticks.
#include <cstdint>
#include <string>

#include "engine/widgets/interface_widget.h"

namespace gp {

class TGPForm : public TGPBaseInterface, public IFormWidget {
 public:
  TGPForm(TGPStructure* owner, int classId);
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  // --- IFormWidget ---
  bool IsExactlyForm() const override { return IsExactForm(); }

  void Draw() override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Show(TGPStructure* opener, uint8_t state) override;
  void Click(TGPStructure* opener, uint8_t state) override;
  void Hide() override;
  std::string MIDIFile() const override { return midiFile_; }
  using TGPBaseInterface::Show;
  using TGPStructure::Click;

  int TimeShow() const { return timeShow_; }
  void SetTimeShow(int ticks) { timeShow_ = static_cast<int16_t>(ticks); }
  int TicksShown() const { return ticksShown_; }
  void SetTicksShown(int ticks) { ticksShown_ = static_cast<int16_t>(ticks); }
  uint8_t StoredState() const { return storedState_; }
  const std::string& Background() const { return background_; }
  void SetMIDIFile(const std::string& name) { midiFile_ = name; }

  TNotifyEvent OnGPCreate, OnGPShow, OnGPHide;

 protected:
  // Descendants name themselves after their own class.
  TGPForm(TGPStructure* owner, int classId, const std::string& className);
  // Kernel state back, the cursor hidden and the opener form shown again (exact forms only).
  void RestoreState();
  // The shared part of Show and Click after the kernel state: the cursor and the children.
  void ShowCursorAndAttachChildren(bool dropHover);

  uint8_t storedState_ = 0;
  std::string midiFile_;
  std::string background_;
  int16_t timeShow_ = 0;
  int16_t ticksShown_ = 0;
};

}  // namespace gp
