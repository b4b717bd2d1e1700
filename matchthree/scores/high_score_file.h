#pragma once
// "hiscores.dat" in the game's data folder: read when a high-score screen opens, written (replaced
// atomically) when it goes away.
#include <functional>
#include <string>

#include "matchthree/scores/high_scores.h"

namespace winqor {

inline constexpr const char* kHighScoreFileName = "hiscores.dat";
// The maker's support address where the settings give none (setting SupportAddress).
inline constexpr const char* kDefaultSupportAddress = "support@tessaly.example";
// The fatal-error box's text when the file cannot be written, naming the support address.
std::string HighScoreWriteFailedText(const std::string& supportAddress);

class HighScoreFile {
 public:
  // The file "hiscores.dat" in `folder`, the application's data folder (VexaApp::DataFolder).
  explicit HighScoreFile(std::string folder);

  const std::string& path() const { return path_; }

  // The tables of the file; the defaults where it is missing, unreadable or ends early.
  HighScoreTables Read(int32_t today) const;
  // Writes the tables stamped with `today`; false when the file cannot be written (the old file
  // then stays as it was).
  bool Write(const HighScoreTables& tables, int32_t today) const;

 private:
  std::string folder_;
  std::string path_;
};

// The tables of one high-score screen: read from the file when it opens, written back stamped with
// the day when it goes away, changed or not. A failed write is reported through `reportFailure`
// with HighScoreWriteFailedText (the application's "FATAL ERROR" box); the program goes on.
class KeptHighScores {
 public:
  KeptHighScores(std::string folder, std::string supportAddress,
                 std::function<void(const std::string&)> reportFailure, int32_t today = TodayStamp());
  KeptHighScores(const KeptHighScores&) = delete;
  KeptHighScores& operator=(const KeptHighScores&) = delete;
  ~KeptHighScores();

  HighScoreTables tables;

 private:
  HighScoreFile file_;
  std::string supportAddress_;
  std::function<void(const std::string&)> reportFailure_;
  int32_t today_;
};

}  // namespace winqor
