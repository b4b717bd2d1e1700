#include "brickgame/rules/game_messages.h"

#include "brickgame/rules/bonus.h"
#include "engine/data/resource.h"
#include "engine/interface/property_binding.h"
#include "engine/kernel/kernel.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"

namespace glendrix {

namespace {

constexpr const char* kFormName = "MessageBox";

std::string Named(const std::string& format, int n, const std::string& language) {
  return gp::TryFormat(format, {static_cast<int64_t>(n), language}).value_or(format);
}

}  // namespace

bool TGameMessages::HasString(const std::string& name) const {
  if (archive == nullptr) return false;
  gp::TGPHashCollection* strings = archive->GetCollection("Strings");
  return strings != nullptr && strings->Find(name) != nullptr;
}

std::string TGameMessages::String(const std::string& name) const {
  return HasString(name) ? archive->ReadString("Strings", name) : std::string();
}

gp::TGPStructure* TGameMessages::Part(gp::TGPStructure* form, const std::string& name) const {
  return form != nullptr ? form->FindDescendant(name) : nullptr;
}

void TGameMessages::SetText(gp::TGPStructure* form, const std::string& name, const std::string& text) {
  if (auto* label = dynamic_cast<gp::TGPLabel*>(Part(form, name))) label->SetText(text);
}

void TGameMessages::SetButton(gp::TGPStructure* form, const std::string& name, bool enabled,
                              const gp::TNotifyEvent& onClick) {
  if (auto* button = dynamic_cast<gp::TGPButton*>(Part(form, name))) {
    button->SetEnabled(enabled);
    button->OnGPMouseDown = onClick;  // what a button raises when it is clicked
  }
}

void TGameMessages::SetImage(gp::TGPStructure* form, const std::string& image) {
  if (gp::TGPStructure* widget = Part(form, "Image_Message")) gp::SetPropertyByPath(nullptr, *widget, "Paint", image);
}

void TGameMessages::Present(int pressParameter) {
  kernel_.SetMouseX(400);
  kernel_.SetMouseY(300);
  kernel_.PressControl(kFormName, nullptr, pressParameter);
}

void TGameMessages::ShowAward(int message, const std::string& name, const std::string& image) {
  gp::TGPStructure* form = kernel_.FindChild(kFormName);
  if (form == nullptr || !HasString(name)) return;
  kernel_.SetMouseX(400);
  kernel_.SetMouseY(300);
  const std::string format = String(Named("Message_%D_%S", message, language));
  const std::string text = format.empty() ? String(name) : gp::TryFormat(format, {String(name)}).value_or(format);
  SetButton(form, "Ok_Message", true, closeForm);
  SetButton(form, "Cancel_Message", false, closeForm);
  SetText(form, "Ed_Text", text);
  SetText(form, "Ed_Title", String(Named("Title_Message_%D_%S", message, language)));
  SetImage(form, image);
  Present(0);
}

void TGameMessages::ShowMedalMessage(int medal) {
  if (medal < 1 || medal > kMedalCount) return;
  ShowAward(kMedalMessage, Named("Medal_%D_%S", medal, language), MedalImage(medal));
}

void TGameMessages::ShowRankMessage(int rank) {
  if (rank < 1 || rank > kHighestRank) return;
  ShowAward(kRankMessage, Named("Rank_%D_%S", rank, language), RankImage(rank));
}

void TGameMessages::ShowPanelMessage(int n, int image, const gp::TFormatArgs& arguments, gp::TNotifyEvent onCancel,
                                     gp::TNotifyEvent onOk, int pressParameter) {
  auto confirm = [&] {
    if (onOk) {
      onOk(nullptr);
    } else if (onCancel) {
      onCancel(nullptr);
    }
  };
  gp::TGPStructure* form = kernel_.FindChild(kFormName);
  if (n < 1 || n > kHighestPanelMessage || form == nullptr) return confirm();
  try {
    kernel_.SetMouseX(400);
    kernel_.SetMouseY(300);
    const std::string format = String(Named("Message_%D_%S", n, language));
    SetText(form, "Ed_Text", gp::TryFormat(format, arguments).value_or(format));
    SetText(form, "Ed_Title", String(Named("Title_Message_%D_%S", n, language)));
    SetImage(form, gp::TryFormat("MessageImage_%D", {static_cast<int64_t>(image)}).value_or(""));
    SetButton(form, "Ok_Message", true, onOk ? onOk : closeForm);
    SetButton(form, "Cancel_Message", true, onCancel ? onCancel : closeForm);
  } catch (const std::exception&) {
    return confirm();
  }
  Present(pressParameter);
}

}  // namespace glendrix
