#include "matchthree/scores/high_score_file.h"

#include <utility>

#include "platform/files.h"
#include "platform/folders.h"

namespace winqor {
namespace {

// Two modes of six entries, each at most 2 + 65535 + 8 bytes, and their day stamps.
constexpr size_t kLargestFile = kScoreModes * (4 + (kScorePlaces + 1) * (2 + 65535 + 8));

}  // namespace

HighScoreFile::HighScoreFile(std::string folder)
    : folder_(std::move(folder)), path_(platform::JoinPath(folder_, kHighScoreFileName)) {}

HighScoreTables HighScoreFile::Read(int32_t today) const {
  const auto bytes = platform::ReadWholeFile(path_, kLargestFile);
  if (!bytes) return HighScoreTables::Defaults();
  return DecodeHighScores(*bytes, today);
}

bool HighScoreFile::Write(const HighScoreTables& tables, int32_t today) const {
  if (!platform::MakeFolders(folder_)) return false;
  return platform::WriteFileAtomically(path_, EncodeHighScores(tables, today));
}

std::string HighScoreWriteFailedText(const std::string& supportAddress) {
  std::string text = "Failed to create high score file!\nPlease report this problem";
  if (!supportAddress.empty()) text += " to " + supportAddress;
  return text;
}

KeptHighScores::KeptHighScores(std::string folder, std::string supportAddress,
                               std::function<void(const std::string&)> reportFailure, int32_t today)
    : file_(std::move(folder)),
      supportAddress_(std::move(supportAddress)),
      reportFailure_(std::move(reportFailure)),
      today_(today) {
  tables = file_.Read(today_);
}

KeptHighScores::~KeptHighScores() {
  if (!file_.Write(tables, today_) && reportFailure_) reportFailure_(HighScoreWriteFailedText(supportAddress_));
}

}  // namespace winqor
