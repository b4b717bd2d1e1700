#include "matchthree/savegame/saved_game_file.h"

#include <unistd.h>

#include <cstdio>
#include <utility>

#include "matchthree/board/board_logic.h"
#include "matchthree/savegame/saved_game.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace winqor {

SavedGameFile::SavedGameFile(std::string folder)
    : folder_(std::move(folder)), path_(platform::JoinPath(folder_, kSavedGameFileName)) {}

bool SavedGameFile::Exists() const { return access(path_.c_str(), R_OK) == 0; }

bool SavedGameFile::Save(BoardLogic& board, bool appTimedMode) const {
  board.Pause(false);
  board.Resume(false);
  const std::string bytes = EncodeSavedGame(CaptureBoard(board, appTimedMode));
  if (board.state == STATE_SWAPPING || board.state == STATE_SWAPPING_BACK) board.state = STATE_IDLE;
  if (!platform::MakeFolders(folder_)) return false;
  return platform::WriteFileAtomically(path_, bytes);
}

bool SavedGameFile::Load(BoardLogic& board, SavedGameHost& host, std::string* error) const {
  // One byte more than the largest saved game, so that a longer file is seen as foreign.
  const auto bytes = platform::ReadWholeFile(path_, kSavedGameMaxSize + 1);
  if (!bytes) {
    if (error) *error = Exists() ? "the file is not a saved game" : "there is no saved game";
    return false;
  }
  DecodedSavedGame decoded = DecodeSavedGame(*bytes);
  if (!decoded.game) {
    if (error) *error = decoded.error;
    return false;
  }
  host.SetTimedMode(decoded.game->appTimedMode);
  RestoreBoard(*decoded.game, board);
  host.ClearBeginnerHintWish();
  return true;
}

bool SavedGameFile::Continue(BoardLogic& board, SavedGameHost& host, std::string* error) const {
  const bool loaded = Load(board, host, error);
  Delete();
  return loaded;
}

bool SavedGameFile::Delete() const { return std::remove(path_.c_str()) == 0; }

bool SaveGameInProgress(const SavedGameFile& file, BoardLogic& board, bool appTimedMode,
                        const std::function<void(const std::string&, const std::string&)>& tell) {
  if (!board.IsGameInProgress()) return false;
  if (file.Save(board, appTimedMode)) return true;
  if (tell) tell(kSaveFailedTitle, kSaveFailedText);
  return false;
}

}  // namespace winqor
