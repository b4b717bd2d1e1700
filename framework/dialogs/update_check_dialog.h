#pragma once
// The modal dialog that waits, with a moving strip, for the update check of the InternetManager.
// When the check finishes it starts the advertisement downloads and opens the answer through the
// application: "Up to Date" as dialog id + 20000 (one OK button) or "New Version" as dialog
// id + 10000 (YES and NO), 32 pixels right of and above itself. A check that fails or takes too
// long closes this dialog and tells the player so in dialog id + 20000.
#include <string>

#include "framework/dialogs/dialog.h"

namespace Vexa {

class InternetManager;

class UpdateCheckDialog : public Dialog {
 public:
  static constexpr int kNewVersionOffset = 10000;
  static constexpr int kAnswerOffset = 20000;
  // Fixed steps of 10 ms the dialog waits for an answer before it gives up: one minute.
  static constexpr int kGiveUpSteps = 6000;
  // The strip advances one pixel every this many steps.
  static constexpr int kStripStepInterval = 3;
  static constexpr int kStripCell = 32;

  // `serverName` is the host named in the message.
  UpdateCheckDialog(Image* componentImage, Image* buttonImage, Image* stripImage, int id,
                    const std::string& serverName = kDefaultServerName);

  int ComputeNeededHeight(int width) override;
  void Draw(Graphics* g) override;
  void Update() override;

  // The manager asked for the answer; by default the application's.
  void SetInternetManager(InternetManager* internet) { internet_ = internet; }
  bool IsDone() const { return done_; }
  int GetStripOffset() const { return stripOffset_; }

  static const char* const kDefaultServerName;

 private:
  InternetManager* Internet() const;
  void ShowAnswer(int id, const std::string& header, const std::string& lines, const std::string& footer, int mode);
  void GiveUp();

  bool done_ = false;
  Image* stripImage_;
  int stripOffset_ = 0;
  int waitedSteps_ = 0;
  InternetManager* internet_ = nullptr;
};

}  // namespace Vexa
