#include "brickgame/app/message_box.h"

#include <memory>

#include "brickgame/app/region.h"
#include "engine/data/resource.h"
#include "engine/util/format.h"
#include "engine/util/system.h"

namespace glendrix {
namespace {

TMessageControl Control(const char* name, int tag, int left, int top, int width, int height) {
  TMessageControl c;
  c.name = name;
  c.tag = tag;
  c.bounds = gp::TRect{left, top, left + width, top + height};
  return c;
}

bool Inside(const gp::TRect& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A picture of the archive's "BMP" collection; empty when it is missing or unreadable.
gp::Picture ArchivePicture(gp::TGPResource* archive, const std::string& name, bool* isJpeg = nullptr) {
  if (archive == nullptr) return {};
  try {
    std::unique_ptr<gp::TGPBitmap> bitmap;
    const uint8_t kind = archive->ReadBitmap("BMP", name, bitmap);
    if (isJpeg != nullptr) *isJpeg = kind == 1;
    if (!bitmap || bitmap->Failed() || kind == 3) return {};
    return bitmap->Image();
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

TDlg_GPMessage::TDlg_GPMessage()
    : MessageImage(Control("MessageImage", 2, 0, 0, 376, 298)),
      MessageText(Control("MessageText", 1, 165, 57, 172, 166)),
      MessageTitle(Control("MessageTitle", 0, 156, 13, 191, 18)),
      DB_Ok(Control("DB_Ok", 3, 238, 245, 75, 25)),
      DB_Cancel(Control("DB_Cancel", 4, 371, 22, 75, 25)),
      VelkoraUrlLabel(Control("VelkoraUrlLabel", 5, 264, 218, 179, 20)) {
  VelkoraUrlLabel.visible = false;
}

std::vector<TMessageControl*> TDlg_GPMessage::Controls() {
  return {&MessageTitle, &MessageText, &MessageImage, &DB_Ok, &DB_Cancel, &VelkoraUrlLabel};
}

void TDlg_GPMessage::ApplyLayout(const TMsgPos& pos) {
  for (TMessageControl* c : Controls()) {
    if (!c->visible || c->tag < 0 || c->tag >= kMsgPosEntries) continue;
    const int32_t* e = &pos[static_cast<size_t>(c->tag) * 4];
    c->bounds = gp::TRect{e[0], e[1], e[0] + e[2], e[1] + e[3]};
  }
}

void TDlg_GPMessage::ApplyRegion() {
  width = background.width;
  height = background.height;
  if (region.empty() && !background.Empty() && background.width > 1 && background.height > 1) {
    region = BuildRegion(background, background.At(1, 1), TRegionMode::kDifferent);
  }
}

void TDlg_GPMessage::Centre(int screenWidth, int screenHeight) {
  left = (screenWidth - width) / 2;
  top = (screenHeight - height) / 2;
}

bool TDlg_GPMessage::PressAt(int x, int y) {
  const int fx = x - left, fy = y - top;
  if (!region.empty() && !RegionContains(region, fx, fy)) return false;
  if (DB_Ok.visible && DB_Ok.enabled && Inside(DB_Ok.bounds, fx, fy)) {
    result = kResultOk;
    return true;
  }
  if (DB_Cancel.visible && DB_Cancel.enabled && Inside(DB_Cancel.bounds, fx, fy)) {
    result = kResultCancel;
    return true;
  }
  return false;
}

bool TDlg_GPMessage::Key(int virtualKey) {
  if (virtualKey == 13 && DB_Ok.enabled) {
    result = kResultOk;
    return true;
  }
  if (virtualKey == 27 && DB_Cancel.enabled) {
    result = kResultCancel;
    return true;
  }
  return false;
}

void EnableButtons(TDlg_GPMessage& box, int buttons) {
  if (buttons == -1) {
    box.DB_Ok.enabled = false;
    box.DB_Cancel.enabled = false;
    return;
  }
  box.DB_Ok.enabled = true;
  box.DB_Cancel.enabled = (buttons & 1) != 0;
}

int ShowGPMessage(TDlg_GPMessage& box, IMessageBoxHost& host, const std::string& title, const std::string& text,
                  gp::TGPResource* archive, int buttons, int image, int messageNumber) {
  const bool created = box.firstUse;
  box.messageNumber = messageNumber;
  box.title = title.empty() ? "Message" : title;
  box.text = text;
  box.textCentred = messageNumber == 15;
  EnableButtons(box, buttons);
  if (box.firstUse) {
    box.firstUse = false;
    bool jpeg = false;
    box.background = ArchivePicture(archive, "Acr_MessageBox", &jpeg);
    // A JPEG picture carries its shape right after it in the archive.
    if (jpeg && !box.background.Empty()) {
      try {
        box.region = gp::ReadRegion(*archive);
      } catch (const std::exception&) {
        box.region.clear();
      }
    }
  }
  if (box.background.Empty()) {
    host.ShowGameCursor(true);
    if (messageNumber == 13) host.Terminate();
    return kResultNone;
  }
  if (created) {
    box.ApplyRegion();
    box.DB_Ok.picture = ArchivePicture(archive, "Win_Button_Ok");
    box.DB_Cancel.picture = ArchivePicture(archive, "Win_Button_Cancel");
  }
  if (image < 0) {
    box.MessageImage.picture = {};
  } else {
    box.MessageImage.picture =
        ArchivePicture(archive, gp::TryFormat("MessageImage_%D", {int64_t{image}}).value_or(""));
  }
  box.VelkoraUrlLabel.visible = false;
  if (archive != nullptr) {
    TMsgPos pos{};
    try {
      if (archive->ReadRecord("Cfg", "MsgPos", sizeof pos, pos.data())) box.ApplyLayout(pos);
    } catch (const std::exception&) {
      // the form keeps its own layout
    }
  }
  box.Centre(host.ScreenWidth(), host.ScreenHeight());
  box.result = kResultNone;
  host.ShowGameCursor(false);
  host.RunModal(box);
  host.ShowGameCursor(true);
  if (messageNumber == 13) host.Terminate();
  return box.result;
}

}  // namespace glendrix
