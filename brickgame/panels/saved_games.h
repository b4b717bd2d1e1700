#pragma once
// The saved games: an archive in the data folder with six slots, "Save_User" holding each slot's
// player record and "Save_BMP" its picture. An archive that fails to read is moved aside (kept
// for inspection) rather than deleted, and the slots read as empty.
#include <array>
#include <optional>
#include <string>

#include "brickgame/panels/player_record.h"

namespace glendrix {

inline constexpr int kSaveSlots = 6;

// Letters, digits, '-' and '_' kept; every other byte becomes '_' (names typed by the player end
// up in file names).
std::string SafeFileName(const std::string& text);

class SavedGames {
 public:
  explicit SavedGames(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  struct Slot {
    PlayerRecord record;
    std::string picture;  // the picture's stored bytes, empty when none
  };
  using Slots = std::array<std::optional<Slot>, kSaveSlots>;

  // Every used slot (index n - 1 for slot n). A missing archive has no slots; a damaged one is
  // renamed to Path() + ".damaged" and has none either (`damaged` is then set).
  Slots Read(bool* damaged = nullptr);
  // The slots of an archive's bytes; gp::Exception when the archive is damaged.
  static Slots ParseSlots(std::string bytes);
  // The used record of slot 1..6, none otherwise.
  std::optional<PlayerRecord> ReadSlot(int slot);
  // Stores the record (and picture) in slot 1..6, replacing the archive atomically.
  bool Write(int slot, const PlayerRecord& record, const std::string& picture);

 private:
  std::string path_;
};

// The slot number of a control named "..._<n>" (its last character), 0 when it is not 1..6.
int SlotOfControl(const std::string& name);

}  // namespace glendrix
