// The application's services to the game and the widgets: opening URLs, the version, cursors,
// the clipboard, image helpers and the crash-report lines.
#include <SDL.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

#include "build_version.h"
#include "framework/app/image_utils.h"
#include "framework/app/vexa_app.h"
#include "framework/graphics/dd_image.h"
#include "framework/graphics/dd_interface.h"
#include "framework/graphics/graphics.h"
#include "framework/widgets/widget_manager.h"
#include "platform/clock.h"
#include "platform/codepage.h"
#include "platform/launcher.h"

namespace Vexa {

bool VexaApp::OpenURL(const std::string& url, bool quitAfter) {
  if (openingURL_ && url == urlBeingOpened_) return true;
  quitAfterURL_ = quitAfter;
  urlBeingOpened_ = url;
  openingURL_ = true;
  urlOpenTime_ = clock_->NowMs();
  if (!launcher_ || !launcher_->Open(url)) {
    BrowserLaunchFailed(url);
    return false;
  }
  return true;
}

void VexaApp::BrowserLaunchFailed(const std::string&) { openingURL_ = false; }

void VexaApp::BrowserLaunched(const std::string&) {
  openingURL_ = false;
  if (quitAfterURL_) {
    quittingToBrowser_ = true;
    Shutdown();
  }
}

std::string VexaApp::QueryVersionResource(const std::string& fileName) {
  // The program carries its version as a build constant; other files have none.
  char self[PATH_MAX], named[PATH_MAX];
  if (!realpath("/proc/self/exe", self) || !realpath(fileName.c_str(), named)) return {};
  return std::string(self) == named ? build_version::kVersionString : std::string();
}

void VexaApp::SetCursor(int index) {
  cursorIndex_ = index;
  ApplyCursor();
}

void VexaApp::UseCursorPictures(bool use) {
  customCursors_ = use;
  ApplyCursor();
}

void VexaApp::AssignCursorPicture(int index, Image* picture) {
  if (index < 0 || index > 3) return;
  cursorPictures_[index] = picture;
  ApplyCursor();
}

void VexaApp::ShowSystemCursor(bool show) {
  if (show == systemCursorShown_) return;
  systemCursorShown_ = show;
  if (sdlStarted_) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void VexaApp::ApplySystemCursor(int index) {
  const int slot = (index == CURSOR_POINTER || index == CURSOR_HAND || index == CURSOR_TEXT) ? index : CURSOR_DRAGGING;
  if (systemCursors_[slot]) SDL_SetCursor(static_cast<SDL_Cursor*>(systemCursors_[slot]));
}

void VexaApp::ApplyCursor() {
  if (windowHidden_) return;
  const bool inside = mouseInWindow_;
  Image* picture = (cursorIndex_ >= 0 && cursorIndex_ <= 3) ? cursorPictures_[cursorIndex_] : nullptr;
  if (inside && picture && customCursors_) {
    if (widgetManager_) widgetManager_->ShowCustomCursor(picture);
    ShowSystemCursor(false);
    return;
  }
  ApplySystemCursor(inside ? cursorIndex_ : CURSOR_POINTER);
  if (widgetManager_) widgetManager_->ShowCustomCursor(nullptr);
  ShowSystemCursor(true);
}

void VexaApp::CopyToClipboard(const std::string& text) {
  if (!sdlStarted_) return;
  SDL_SetClipboardText(platform::ToUtf8(text, platform::CodePage::Cp1252).c_str());
}

std::string VexaApp::GetClipboard() {
  if (!sdlStarted_ || !SDL_HasClipboardText()) return {};
  char* text = SDL_GetClipboardText();
  if (!text) return {};
  std::string bytes = platform::FromUtf8(text, platform::CodePage::Cp1252);
  SDL_free(text);
  return bytes;
}

MemoryImage* VexaApp::BlendImages(Image* a, const Rect& ra, Image* b, const Rect& rb, double fraction) {
  auto* ma = dynamic_cast<MemoryImage*>(a);
  auto* mb = dynamic_cast<MemoryImage*>(b);
  if (!ma || !mb) return nullptr;
  return BlendMemoryImages(*ma, ra, *mb, rb, fraction, &memoryImages_);
}

MemoryImage* VexaApp::MakeTintedImage(Image* image, const Color& color) {
  auto* memory = dynamic_cast<MemoryImage*>(image);
  return memory ? TintMemoryImage(*memory, color, &memoryImages_) : nullptr;
}

DDImage* VexaApp::CopyImage(Image* image, const Rect& rect) {
  if (!image || !ddInterface_) return nullptr;
  auto* copy = new DDImage(ddInterface_.get());
  copy->Create(rect.width, rect.height);
  Graphics g(copy);
  g.DrawImage(image, -rect.x, -rect.y);
  return copy;
}

DDImage* VexaApp::CopyImage(Image* image) {
  return image ? CopyImage(image, Rect(0, 0, image->GetWidth(), image->GetHeight())) : nullptr;
}

void VexaApp::PrepareAdditiveRuns(Image* image) {
  auto* memory = dynamic_cast<MemoryImage*>(image);
  if (memory && ddInterface_ && ddInterface_->IsInitialised()) memory->GetNativeRuns(ddInterface_->GetFormat());
}

void VexaApp::PrepareAlphaRuns(Image* image) {
  if (auto* memory = dynamic_cast<MemoryImage*>(image)) memory->GetAlphaRuns();
}

std::string VexaApp::DescribeForCrashReport() {
  const uint32_t seconds = platform::TicksBetween(startTime_, clock_->NowMs()) / 1000;
  char loaded[32];
  std::snprintf(loaded, sizeof loaded, "%02u:%02u:%02u", seconds / 3600, seconds / 60 % 60, seconds % 60);
  char thread[32];
  std::snprintf(thread, sizeof thread, "%X", static_cast<unsigned>(mainThreadNumber_));
  return "Product: " + productName_ + "\r\n" + "Version: " + productVersion_ + "\r\n" + "Time Loaded: " + loaded +
         "\r\n" + "Fullscreen: " + (windowed_ ? "No" : "Yes") + "\r\n" + "Primary ThreadId: " + thread + "\r\n";
}

}  // namespace Vexa
