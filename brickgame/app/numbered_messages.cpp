#include "brickgame/app/numbered_messages.h"

#include <array>
#include <mutex>
#include <utility>

#include "engine/util/constants.h"
#include "engine/util/text.h"

namespace glendrix {
namespace {

// Caption and text of each message, scrambled once at first use so that only the scrambled
// form stays in memory.
const char* const kPlain[kMessageCount][2] = {
    {"Glendrix", "The game archive %S cannot be opened."},
    {"Glendrix", "The game cannot go on."},
    {"Glendrix", "The interface description %S is missing or damaged."},
    {"Glendrix", "The level set cannot be read."},
    {"Help", "The help page cannot be opened: %S"},
    {"Glendrix", "Message"},
    {"Glendrix", "Message"},
    {"System check", "This computer has too little memory for the game."},
    {"System check", "The processor is slow: the game may run unevenly."},
    {"Glendrix", "Message"},
    {"Glendrix", "Message"},
    {"System check", "The display needs at least 16-bit colour."},
    {"Glendrix", "The display mode changed. The game ends."},
    {"System check", "The drawing library is missing."},
    {"System check", "The drawing library is too old."},
    {"System check", "The sound library is old: some sounds may be missing."},
    {"System check", "The sound library is old: 3-D sound may be missing."},
    {"Glendrix", "Message"},
    {"Glendrix", "Message"},
    {"System check", "The input library is missing."},
    {"System check", "The input library is too old."},
    {"System check", "The sound library is missing."},
    {"System check", "The sound library is too old."},
    {"Glendrix", "The engine is already running."},
    {"Glendrix", "The key configuration is missing; the default keys are used."},
    {"Glendrix", "The class lists of the game archive cannot be read."},
    {"Glendrix", "The level set %S cannot be found."},
    {"Glendrix", "A panel of the level set has no indicators."},
    {"Glendrix", "The display cannot be set up."},
    {"Glendrix", "The companion archive %S is missing."},
};

struct Table {
  std::array<std::pair<std::string, std::string>, kMessageCount> messages;
  std::string mainArchive, secondArchive, player, startLevel, help1, help2;
};

const Table& Scrambled() {
  static const Table table = [] {
    Table t;
    for (int i = 0; i < kMessageCount; ++i) {
      t.messages[static_cast<size_t>(i)] = {gp::ScrambleString(kPlain[i][0]), gp::ScrambleString(kPlain[i][1])};
    }
    t.mainArchive = gp::ScrambleString("Glendrix.gpr");
    t.secondArchive = gp::ScrambleString("Glendrix.bif");
    t.player = gp::ScrambleString("Player");
    t.startLevel = gp::ScrambleString("-StartLevel");
    t.help1 = gp::ScrambleString("Index");
    t.help2 = gp::ScrambleString("Help page");
    return t;
  }();
  return table;
}

}  // namespace

void InstallNumberedMessages() {
  static std::once_flag once;
  std::call_once(once, [] {
    for (int i = 0; i < kMessageCount; ++i) gp::SetScrambledMessage(i, Scrambled().messages[static_cast<size_t>(i)].second);
  });
}

std::string MessageCaption(int number) {
  if (number < 0 || number >= kMessageCount) return {};
  return gp::UnscrambleString(Scrambled().messages[static_cast<size_t>(number)].first);
}

std::string MessageText(int number) {
  if (number < 0 || number >= kMessageCount) return {};
  return gp::UnscrambleString(Scrambled().messages[static_cast<size_t>(number)].second);
}

std::string MainArchiveName() { return gp::UnscrambleString(Scrambled().mainArchive); }
std::string SecondArchiveName() { return gp::UnscrambleString(Scrambled().secondArchive); }
std::string DefaultPlayerName() { return gp::UnscrambleString(Scrambled().player); }
std::string StartLevelSwitch() { return gp::UnscrambleString(Scrambled().startLevel); }
std::string HelpErrorPrefix(int which) {
  return gp::UnscrambleString(which == 1 ? Scrambled().help1 : Scrambled().help2);
}

}  // namespace glendrix
