#pragma once
// What the game rules need of the main window: its message boxes and in-game message panel, its
// exception log, its folders and the player's settings. The main form implements it; tests fake it.
#include <string>
#include <vector>

namespace glendrix {

class IGameHost {
 public:
  virtual ~IGameHost() = default;
  // A numbered system message; mode -1 ends the program once the current event is done.
  virtual void ShowSystemMessage(int mode, unsigned number, const std::string& argument) = 0;
  // The in-game message panel: message n (1-48) with picture `image` and its format arguments.
  virtual void ShowPanelMessage(int number, int image, const std::vector<std::string>& arguments) = 0;
  virtual void ShowMedalMessage(int medal) = 0;
  virtual void ShowRankMessage(int rank) = 0;
  // A line of the exception log: the class text and the message.
  virtual void LogException(const std::string& className, const std::string& message) = 0;
  // Leaves play for the main menu panel.
  virtual void ReturnToMainMenu() = 0;
  // The program's "Resource" folder, with a trailing slash.
  virtual std::string ResourceFolder() const = 0;
  virtual std::string PlayerName() const = 0;
  // Sound effects switched on in the settings.
  virtual bool SoundEffectsWanted() const { return true; }
  // The level's ball-speed factor for the player's difficulty, kept in the player record.
  virtual void SetBallSpeedFactor(double factor) { (void)factor; }
};

}  // namespace glendrix
