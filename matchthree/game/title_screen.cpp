#include "matchthree/game/title_screen.h"

#include "framework/controls/hyperlink_widget.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/board/board_math.h"
#include "matchthree/game/winqor_app.h"

namespace winqor {
namespace {
const char kPlayText[] = "CLICK HERE TO PLAY!";
}

TitleScreen::TitleScreen(WinQorApp& app) : app_(app) {
  playLink_ = std::make_unique<Vexa::HyperlinkWidget>(kPlayLinkId, this);
  if (Vexa::Font* font = app.TitleFont()) playLink_->SetFont(font);
  playLink_->SetColor(Vexa::Color(32, 255, 32));
  playLink_->SetVisible(false);
  Update();
}

TitleScreen::~TitleScreen() {
  if (Manager()) Manager()->RemoveWidget(playLink_.get());
}

void TitleScreen::BindManager(Vexa::WidgetManager* manager) {
  Widget::BindManager(manager);
  manager->AddWidget(playLink_.get());
}

void TitleScreen::UnbindManager(Vexa::WidgetManager* manager) {
  Widget::UnbindManager(manager);
  manager->RemoveWidget(playLink_.get());
}

void TitleScreen::Update() {
  Widget::Update();
  playLink_->SetLabel(kPlayText);
  const Vexa::Font* font = playLink_->GetFont();
  const int textWidth = font ? font->MeasureWidth(kPlayText) : 0;
  playLink_->Resize((Width() - textWidth) / 2, 386, textWidth, 24);
  if (!playShown_ && UpdateCount() % 4 == 0) {
    progress_ = app_.LoadingFraction();
    if (progress_ == 1.0 && app_.IsLoaded()) {
      playLink_->SetVisible(true);
      playShown_ = true;
      progress_ = 1;
    }
    MarkDirty();
  }
}

void TitleScreen::Draw(Vexa::Graphics* g) {
  if (Vexa::Image* title = app_.Picture(pic::kTitle)) g->DrawImage(title, 0, 0);
  if (Vexa::Image* bar = app_.Picture(pic::kTitleBar)) {
    const int length = TruncInt(progress_ * kBarLength);
    if (length > 0) g->DrawImageRect(bar, 143, 314, Vexa::Rect(0, 0, length, 24));
  }
  if (Vexa::Font* font = app_.TextFont()) {
    const std::string version = "Version " + app_.Version();
    g->SetColor(Vexa::Color(128, 128, 128));
    g->SetFont(font);
    g->DrawString(537 - font->MeasureWidth(version) / 2, 221, version);
  }
}

void TitleScreen::ButtonClicked(int id) {
  if (id == kPlayLinkId) app_.ShowMainScreen();
}

}  // namespace winqor
