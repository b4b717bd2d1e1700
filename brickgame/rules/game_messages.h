#pragma once
// The in-game message form "MessageBox": medals, ranks and every numbered panel message of the
// game, its texts taken from the main archive's strings in the player's language.
#include <string>

#include "engine/core/structure.h"
#include "engine/util/format.h"

namespace gp {
class TGPKernel;
class TGPResource;
}  // namespace gp

namespace glendrix {

inline constexpr int kMedalMessage = 7;
inline constexpr int kRankMessage = 8;
inline constexpr int kHighestPanelMessage = 48;

class TGameMessages {
 public:
  explicit TGameMessages(gp::TGPKernel& kernel) : kernel_(kernel) {}

  // Where the texts come from: the main archive ("Strings") and the language code ("409").
  gp::TGPResource* archive = nullptr;
  std::string language = "409";
  // Closes the form and returns to the one it came from (the buttons' default).
  gp::TNotifyEvent closeForm;

  void ShowMedalMessage(int medal);
  void ShowRankMessage(int rank);
  // Message n (1-48) with picture `image`. Without the form, or when n is out of range or the
  // form cannot be filled, the Ok handler (else the Cancel handler) runs at once.
  void ShowPanelMessage(int n, int image, const gp::TFormatArgs& arguments, gp::TNotifyEvent onCancel = {},
                        gp::TNotifyEvent onOk = {}, int pressParameter = 0);

 private:
  void ShowAward(int message, const std::string& nameKey, const std::string& image);
  bool HasString(const std::string& name) const;
  std::string String(const std::string& name) const;
  gp::TGPStructure* Part(gp::TGPStructure* form, const std::string& name) const;
  void SetText(gp::TGPStructure* form, const std::string& name, const std::string& text);
  void SetButton(gp::TGPStructure* form, const std::string& name, bool enabled, const gp::TNotifyEvent& onClick);
  void SetImage(gp::TGPStructure* form, const std::string& image);
  void Present(int pressParameter);

  gp::TGPKernel& kernel_;
};

}  // namespace glendrix
