#pragma once
// The saved game in the program's data folder: whether there is one, writing it when the program
// ends with a game in progress, continuing it, and deleting it.
//
// The application's part: at exit, `SaveGameInProgress`, which tells the player when a game in
// progress could not be saved (the quit question promised that it would be kept). When the main screen is built and `Exists`, dialog 16 asks; YES: `Load` then `Delete`; NO:
// `Delete`. A file that `Load` refuses leaves the fresh board as it was and is deleted all the same.
#include <functional>
#include <string>

namespace winqor {

class BoardLogic;

inline constexpr const char* kSavedGameFileName = "savegame.dat";
inline constexpr const char* kSaveFailedTitle = "Game Not Saved";
inline constexpr const char* kSaveFailedText =
    "Your game in progress could not be saved,\nso it cannot be continued next time.";
// Told once when YES to "Continue Old Game?" finds the file refused; a new game starts instead.
inline constexpr const char* kSavedGameUnreadableTitle = "Saved Game Unreadable";
inline constexpr const char* kSavedGameUnreadableText =
    "Your saved game could not be read,\nso a new game starts.";

// What a continued game changes in the application.
class SavedGameHost {
 public:
  virtual ~SavedGameHost() = default;
  // The application's mode and its mode buttons, without a new board.
  virtual void SetTimedMode(bool timed) = 0;
  // No beginner hint in a continued game.
  virtual void ClearBeginnerHintWish() = 0;
};

class SavedGameFile {
 public:
  // The file "savegame.dat" in `folder`, the application's data folder (VexaApp::DataFolder).
  explicit SavedGameFile(std::string folder);

  const std::string& path() const { return path_; }

  // True when the file can be opened for reading.
  bool Exists() const;

  // Adds the seconds played so far to the board's play time, writes the file (replacing an old
  // one atomically, creating the folder when needed) and returns whether it was written. A board
  // caught in a swap is written in its state and then set idle.
  bool Save(BoardLogic& board, bool appTimedMode) const;

  // Reads and checks the whole file; only a file that passes reaches the board and the host.
  // False when the file is missing or refused; `error` then says why.
  bool Load(BoardLogic& board, SavedGameHost& host, std::string* error = nullptr) const;

  // YES to "Continue Old Game?": `Load`, then the file is deleted whether it was taken or refused
  // (a refused file leaves the fresh board as it was). True when the game was continued.
  bool Continue(BoardLogic& board, SavedGameHost& host, std::string* error = nullptr) const;

  // True when the file was deleted.
  bool Delete() const;

 private:
  std::string folder_;
  std::string path_;
};

// At the end of the program: a board with a game in progress (a swap has scored, the game has not
// ended) is saved; when that fails, `tell` (title, text) lets the player know. True when saved.
bool SaveGameInProgress(const SavedGameFile& file, BoardLogic& board, bool appTimedMode,
                        const std::function<void(const std::string&, const std::string&)>& tell);

}  // namespace winqor
