#include "matchthree/screens/high_score_widget.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/app/image_utils.h"
#include "framework/app/vexa_app.h"
#include "framework/controls/hyperlink_widget.h"
#include "framework/graphics/font.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/screens/game_over_texts.h"
#include "matchthree/screens/score_columns.h"
#include "matchthree/screens/screens_host.h"

namespace winqor {
namespace {

constexpr int kPanelBottom = 436;  // the panel never covers the HUD below it
constexpr int kLinkX = 265, kLinkY = 389, kLinkWidth = 286, kLinkHeight = 23;
const Vexa::Color kPanelColor(21, 0, 56);
const Vexa::Color kBandColor(0, 218, 0);

Vexa::Color Blink(int step) { return Vexa::Color(Vexa::HSLToRGB((20 * step) % 256, 255, 180)); }

void RightAligned(Vexa::Graphics& g, Vexa::Font& font, const std::string& text, int right, int y) {
  g.DrawString(right - font.MeasureWidth(text), y, text);
}

}  // namespace

HighScoreWidget::HighScoreWidget(ScreensHost& host, const FinishedGame& game,
                                 std::function<void(Vexa::Graphics&)> drawBoard, int tipIndex)
    : host_(host),
      game_(game),
      drawBoard_(std::move(drawBoard)),
      kept_(host.App().DataFolder(), host.App().SupportAddress(), [&host](const std::string& text) { host.App().ShowFatalError(text); }),
      flow_(*this, kept_.tables, game.mode, game.score),
      playAgainLink_(std::make_unique<Vexa::HyperlinkWidget>(0, this)),
      tip_(GameOverTip(tipIndex)) {
  playAgainLink_->SetLabel("CLICK HERE TO PLAY AGAIN");
  playAgainLink_->SetFont(host_.TitleFont());
  playAgainLink_->SetColor(Vexa::Color(0, 0, 0));
  playAgainLink_->SetOverColor(Vexa::Color(255, 255, 255));
  playAgainLink_->SetUnderline(false);
}

HighScoreWidget::~HighScoreWidget() {
  if (Vexa::WidgetManager* manager = playAgainLink_->Manager()) manager->RemoveWidget(playAgainLink_.get());
}

void HighScoreWidget::AddToManager(Vexa::WidgetManager& manager) {
  manager.AddWidget(this);
  manager.AddWidget(playAgainLink_.get());
}

void HighScoreWidget::RemoveFromManager(Vexa::WidgetManager& manager) {
  manager.RemoveWidget(playAgainLink_.get());
  manager.RemoveWidget(this);
}

void HighScoreWidget::Resize(int x, int y, int width, int height) {
  Widget::Resize(x, y, width, height);
  flow_.StartSlide(height);
  PlaceLink();
  if (!boardSnapshot_) {
    boardSnapshot_ = std::make_unique<Vexa::MemoryImage>(&host_.App().MemoryImages());
    boardSnapshot_->Create(width, height);
    if (drawBoard_) {
      std::unique_ptr<Vexa::Graphics> g = boardSnapshot_->CreateGraphics();
      drawBoard_(*g);
    }
  }
}

void HighScoreWidget::PlaceLink() {
  playAgainLink_->Resize(kLinkX, flow_.slideOffset() + kLinkY, kLinkWidth, kLinkHeight);
}

void HighScoreWidget::Update() {
  Widget::Update();
  if (flow_.Update()) MarkDirty();
  PlaceLink();
  if (UpdateCount() % 10 == 0) {
    ++blink_;
    MarkDirty();
  }
}

void HighScoreWidget::Draw(Vexa::Graphics* g) {
  const int w = width_;
  const int h = height_;
  const int offset = flow_.slideOffset();
  g->SetColor(Vexa::Color(0, 0, 0));
  g->FillRect(0, 0, w, h);
  const int visible = std::min(h + offset, kPanelBottom);
  Vexa::Font* title = host_.TitleFont();
  Vexa::Font* text = host_.TextFont();

  Vexa::Graphics panel(*g);
  panel.NarrowClip(0, 0, w, visible);
  panel.Translate(0, offset);
  panel.SetColor(kPanelColor);
  panel.FillRect(0, 0, w, h);
  if (title && text) {
    panel.SetFont(title);
    panel.SetColor(Vexa::Color(255, 0, 177));
    panel.DrawString(408 - title->MeasureWidth("GAME OVER") / 2, 45, "GAME OVER");

    panel.SetFont(text);
    panel.SetColor(Vexa::Color(252, 0, 195));
    RightAligned(panel, *text, "GAME DURATION", 341, 88);
    RightAligned(panel, *text, "GEMS CLEARED", 341, 105);
    RightAligned(panel, *text, "LONGEST CASCADE", 546, 88);
    RightAligned(panel, *text, "BEST SINGLE MOVE", 546, 105);
    panel.SetColor(Vexa::Color(255, 100, 220));
    RightAligned(panel, *text, FormatGameDuration(game_.finalSeconds), 382, 88);
    RightAligned(panel, *text, std::to_string(game_.gemsCleared), 382, 105);
    RightAligned(panel, *text, std::to_string(game_.longestCascade), 587, 88);
    RightAligned(panel, *text, std::to_string(game_.bestMove), 587, 105);

    panel.SetColor(Vexa::Color(250, 0, 0));
    panel.DrawString(408 - text->MeasureWidth(tip_) / 2, 136, tip_);

    panel.SetColor(kBandColor);
    panel.FillRect(191, 151, 434, 23);
    panel.SetColor(Vexa::Color(0, 0, 0));
    panel.SetFont(title);
    panel.DrawString((434 - title->MeasureWidth("HIGH SCORES")) / 2 + 191, (title->GetAscent() + 23) / 2 + 150,
                     "HIGH SCORES");
    panel.SetColor(kBandColor);
    panel.FillRect(191, kLinkY, 434, kLinkHeight);  // the band behind the link

    ScoreColumnsStyle style;
    style.centers = {287, 287 + 238};
    style.modeY = 197;
    style.todayTitleY = 223;
    style.todayY = 249;
    style.allTimeTitleY = 279;
    style.firstPlaceY = 303;
    style.modeColor = Vexa::Color(255, 193, 0);
    style.titleColor = Vexa::Color(46, 216, 0);
    const int blink = blink_;
    style.entryColor = [blink](int place) { return Blink(place < 0 ? blink : blink + place + 2); };
    DrawScoreColumns(panel, *text, kept_.tables, style);
  }

  Vexa::Graphics frame(*g);
  frame.NarrowClip(0, 0, w, visible);
  frame.DrawImage(host_.Picture(kPictureFrame), 0, 0);
  if (Vexa::Font* scoreFont = host_.ScoreFont()) {
    const std::string score = std::to_string(game_.score);
    frame.SetFont(scoreFont);
    frame.SetColor(Vexa::Color(173, 231, 255));
    frame.DrawString(93 - scoreFont->MeasureWidth(score) / 2, 106, score);
  }

  Vexa::Graphics below(*g);
  below.NarrowClip(0, visible, w, h - visible);
  below.DrawImage(boardSnapshot_.get(), 0, 0);
}

void HighScoreWidget::ButtonClicked(int id) {
  (void)id;
  ScreensHost& host = host_;
  Leave([&host] { host.NewBoard(); });
}

void HighScoreWidget::SubmitScore(const std::string& name) { kept_.tables.Submit(game_.mode, name, game_.score); }

void HighScoreWidget::ShowRecordScore(const std::string& text) { host_.ShowRecordScore(text); }

}  // namespace winqor
