#pragma once
// A headless application for the screens: the framework's test application (fake display, no sound
// device, a temporary data folder, settings under a temporary configuration root), test fonts that
// record what they draw, plain pictures of the sizes the screens use, and a record of every
// application operation the screens start.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/tests/test_app.h"
#include "framework/graphics/memory_image.h"
#include "framework/widgets/tests/test_font.h"
#include "framework/widgets/widget_manager.h"
#include "matchthree/screens/screens_host.h"

namespace winqor::testing {

class ScreensApp final : public TestApp, public ScreensHost {
 public:
  explicit ScreensApp(const std::string& folder) : TestApp(folder, "Tessaly\\Orvana") {
    const std::map<int, std::pair<int, int>> sizes = {
        {kPictureFrame, {640, 480}},       {kPictureDialogBox, {96, 96}},   {kPictureDialogButton, {96, 30}},
        {kPictureSliderTrack, {96, 32}},   {kPictureSliderThumb, {24, 32}}, {kPictureCheckbox, {62, 32}},
        {kPictureEditBox, {96, 32}}};
    for (const auto& [number, size] : sizes) {
      auto picture = std::make_unique<Vexa::MemoryImage>();
      picture->Create(size.first, size.second);
      pictures[number] = std::move(picture);
    }
    titleFont.drawn = textFont.drawn = scoreFont.drawn;
  }

  Vexa::VexaApp& App() override { return *this; }
  Vexa::Image* Picture(int number) override {
    auto it = pictures.find(number);
    return it == pictures.end() ? nullptr : it->second.get();
  }
  Vexa::Font* TitleFont() override { return &titleFont; }
  Vexa::Font* TextFont() override { return &textFont; }
  Vexa::Font* ScoreFont() override { return &scoreFont; }
  std::string LastScoreName() const override { return lastScoreName; }
  bool NoPromoLink() const override { return noPromoLink; }
  bool WindowedModeImpossible() const override { return windowedImpossible; }
  bool CustomCursorsOn() const override { return customCursors_; }
  void ShowRecordScore(const std::string& text) override { recordTexts.push_back(text); }
  void NewBoard() override { log.push_back("new board"); }
  void ShowInstructions() override { log.push_back("instructions"); }
  void ShowHighScores() override { log.push_back("high scores"); }
  void OpenPromoPage() override { log.push_back("promo page"); }
  void StartUpdateCheck() override { log.push_back("update check"); }
  void ShowNoWindowedMode() override { log.push_back("no windowed mode"); }

  void ShowFatalError(const std::string& text) override { fatalErrors.push_back(text); }
  void ButtonClicked(int id) override { clicked.push_back(id); }
  void PlaySoundOnce(int id) override { sounds.push_back(id); }

  bool Drew(const std::string& text) const { return Find(text) != nullptr; }
  const DrawnText* Find(const std::string& text) const {
    for (const DrawnText& d : *textFont.drawn) {
      if (d.text == text) return &d;
    }
    return nullptr;
  }

  std::map<int, std::unique_ptr<Vexa::MemoryImage>> pictures;
  TestFont titleFont, textFont, scoreFont;
  std::string lastScoreName = "Ana";
  bool noPromoLink = false;
  bool windowedImpossible = false;
  std::vector<std::string> recordTexts;
  std::vector<std::string> log;
  std::vector<std::string> fatalErrors;
  std::vector<int> clicked;
  std::vector<int> sounds;
};

class ScreensTest : public ::testing::Test {
 protected:
  ScreensTest() {
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    app = std::make_unique<ScreensApp>(data.path());
    app->Init();
  }
  ~ScreensTest() override {
    app.reset();
    unsetenv("XDG_CONFIG_HOME");
  }
  Vexa::WidgetManager& Manager() { return *app->GetWidgetManager(); }
  // Draws the widget into a screen-sized picture, translated to its corner as the manager does.
  void DrawAt(Vexa::Widget& w) {
    Vexa::MemoryImage screen;
    screen.Create(640, 480);
    auto g = screen.CreateGraphics();
    g->Translate(w.X(), w.Y());
    g->NarrowClip(0, 0, w.Width(), w.Height());
    app->textFont.drawn->clear();
    w.Draw(g.get());
  }

  TempDir config, data;
  std::unique_ptr<ScreensApp> app;
};

}  // namespace winqor::testing
