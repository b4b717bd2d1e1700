#pragma once
// What the widget and dialog tests share: an image that records what is drawn on it, pictures of
// a given size, an application that records the button ids it receives and builds plain dialogs,
// and listeners that log their calls as text.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/vexa_app.h"
#include "framework/dialogs/dialog.h"
#include "framework/graphics/graphics.h"
#include "framework/graphics/image.h"
#include "framework/widgets/listeners.h"
#include "framework/widgets/tests/test_font.h"
#include "framework/widgets/widget_manager.h"
#include "platform/audio.h"
#include "platform/launcher.h"
#include "temp_folder.h"

namespace controls_test {

// A picture that has only a size.
class Picture : public Vexa::Image {
 public:
  Picture(int w, int h) {
    width_ = w;
    height_ = h;
  }
};

struct Fill {
  Vexa::Rect rect;
  Vexa::Color color;
  friend bool operator==(const Fill&, const Fill&) = default;
};

struct Blit {
  const Vexa::Image* image;
  int x, y;
  Vexa::Rect source;
};

// A screen that keeps every fill and every picture drawn on it, in destination coordinates.
class RecordingScreen : public Vexa::Image {
 public:
  RecordingScreen(int w = 640, int h = 480) {
    width_ = w;
    height_ = h;
  }
  void FillRect(const Vexa::Rect& r, const Vexa::Color& c, int) override { fills.push_back({r, c}); }
  void CompositeFrom(Vexa::Image& image, int x, int y, const Vexa::Rect& source, const Vexa::Color&, int) override {
    blits.push_back({&image, x, y, source});
  }
  // A context translated to the widget's corner and clipped to it, as the manager hands it over.
  Vexa::Graphics ContextFor(const Vexa::Widget& w) {
    Vexa::Graphics g(this);
    g.NarrowClip(w.GetRect());
    g.Translate(w.X(), w.Y());
    return g;
  }
  void Clear() { fills.clear(), blits.clear(); }
  // Forgets what was drawn (and the texts a test font logged), then draws the widget again.
  void Redraw(Vexa::Widget& w, std::vector<DrawnText>* texts = nullptr) {
    Clear();
    if (texts) texts->clear();
    Vexa::Graphics g = ContextFor(w);
    w.Draw(&g);
  }

  std::vector<Fill> fills;
  std::vector<Blit> blits;
};

// The test font, with characters that it cannot draw (width 0).
class GapFont : public TestFont {
 public:
  explicit GapFont(std::string undrawable = "") : undrawable_(std::move(undrawable)) {}
  int GlyphWidth(char c) const override { return undrawable_.find(c) == std::string::npos ? 6 : 0; }
  int MeasureWidth(const std::string& text) const override {
    int w = 0;
    for (char c : text) w += GlyphWidth(c);
    return w;
  }
  std::unique_ptr<Vexa::Font> Duplicate() const override { return std::make_unique<GapFont>(*this); }

 private:
  std::string undrawable_;
};

// Logs listener calls as "pushed 7", "clicked 7", "held 7", "slid 1 0.5", "toggled 3 1", "entered 0 text".
class ListenerLog : public Vexa::ButtonListener,
                    public Vexa::SliderListener,
                    public Vexa::CheckboxListener,
                    public Vexa::EditListener {
 public:
  void ButtonPushed(int id) override { Add("pushed " + std::to_string(id)); }
  void ButtonClicked(int id) override { Add("clicked " + std::to_string(id)); }
  void ButtonHeld(int id) override { Add("held " + std::to_string(id)); }
  void SliderMoved(int id, double v) override {
    char text[64];
    std::snprintf(text, sizeof text, "slid %d %g", id, v);
    Add(text);
  }
  void CheckboxToggled(int id, bool state) override { Add("toggled " + std::to_string(id) + " " + (state ? "1" : "0")); }
  void TextEntered(int id, const std::string& text) override { Add("entered " + std::to_string(id) + " " + text); }

  // The calls since the last Take, joined by ", ".
  std::string Take() {
    std::string joined;
    for (const auto& e : entries_) joined += (joined.empty() ? "" : ", ") + e;
    entries_.clear();
    return joined;
  }

 private:
  void Add(const std::string& e) { entries_.push_back(e); }
  std::vector<std::string> entries_;
};

// An application whose button calls are logged and whose dialog factory makes plain dialogs.
class TestApp : public Vexa::VexaApp {
 public:
  void ButtonPushed(int id) override { log.ButtonPushed(id); }
  void ButtonClicked(int id) override { log.ButtonClicked(id); }
  void ButtonHeld(int id) override { log.ButtonHeld(id); }
  Vexa::Dialog* BuildDialog(int id, bool modal, const std::string& header, const std::string& lines,
                            const std::string& footer, int mode) override {
    auto* d = new Vexa::Dialog(nullptr, &buttonPicture, id, modal, header, lines, footer, mode);
    d->Resize(250, 50, 316, 120);
    return d;
  }

  ListenerLog log;
  Picture buttonPicture{96, 32};
};

// A started application (SDL's dummy video driver for the window and the clipboard, no sound, a
// launcher that only records, its own data folder) for what needs the clipboard, the dialog table,
// the internet manager and the application's widget manager.
class StartedApp : public TestApp {
 public:
  StartedApp() {
    SetDataFolder(folder_.path());
    SetAudioDevice(platform::MakeNullAudioDevice());
    SetLauncher(std::make_unique<platform::RecordingLauncher>(std::vector<std::string>{folder_.path()}));
    Init();
  }

 private:
  TempFolder folder_;
};

}  // namespace controls_test

namespace controls_test {

// One mouse or clock event of an event-sequence table.
struct Event {
  char kind;  // 'h' hover move, 'd' left press, 'r' right press, 'm' move while pressed, 'u' release, 't' fixed step
  int x = 0;
  int y = 0;
};

inline void Play(Vexa::WidgetManager& manager, const std::vector<Event>& events) {
  for (const Event& e : events) {
    switch (e.kind) {
      case 'h': manager.MouseMove(e.x, e.y); break;
      case 'd': manager.MouseDown(e.x, e.y, 1); break;
      case 'r': manager.MouseDown(e.x, e.y, -1); break;
      case 'm': manager.MoveWhilePressed(e.x, e.y); break;
      case 'u': manager.MouseUp(e.x, e.y); break;
      case 't': manager.TickAllWidgets(); break;
      default: FAIL() << "unknown event " << e.kind;
    }
  }
}

}  // namespace controls_test
