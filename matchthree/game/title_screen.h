#pragma once
// The first screen: it covers the window while the loading thread works, shows the loading bar
// and the version, and when loading is done the link "CLICK HERE TO PLAY!" that opens the main
// screen.
#include <memory>

#include "framework/widgets/listeners.h"
#include "framework/widgets/widget.h"

namespace Vexa {
class HyperlinkWidget;
class WidgetManager;
}  // namespace Vexa

namespace winqor {

class WinQorApp;

class TitleScreen : public Vexa::Widget, public Vexa::ButtonListener {
 public:
  static constexpr int kPlayLinkId = 1;
  static constexpr int kBarLength = 340;

  explicit TitleScreen(WinQorApp& app);
  ~TitleScreen() override;

  // The link goes in and out of the manager with the screen.
  void BindManager(Vexa::WidgetManager* manager) override;
  void UnbindManager(Vexa::WidgetManager* manager) override;
  void Update() override;
  void Draw(Vexa::Graphics* g) override;
  void ButtonClicked(int id) override;

  double Progress() const { return progress_; }
  bool PlayShown() const { return playShown_; }
  Vexa::HyperlinkWidget* PlayLink() const { return playLink_.get(); }

 private:
  WinQorApp& app_;
  double progress_ = 0;
  std::unique_ptr<Vexa::HyperlinkWidget> playLink_;
  bool playShown_ = false;
};

}  // namespace winqor
