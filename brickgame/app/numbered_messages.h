#pragma once
// The game's 30 numbered system messages (captions and texts), kept scrambled in the program and
// unscrambled when shown. A text may hold one "%S" for the message's argument.
#include <string>

namespace glendrix {

inline constexpr int kMessageCount = 30;

// The numbers the start-up, the shell and the level code use.
namespace msg {
inline constexpr int kArchiveMissing = 0;
inline constexpr int kInterfaceMissing = 2;
inline constexpr int kLevelSetUnreadable = 3;
inline constexpr int kHelpFailed = 4;
inline constexpr int kTooLittleMemory = 7;
inline constexpr int kSlowProcessor = 8;
inline constexpr int kDisplayChanged = 12;
inline constexpr int kColourDepth = 11;
inline constexpr int kDirectDrawMissing = 13;
inline constexpr int kDirectDrawOld = 14;
inline constexpr int kDirectSoundWarning4 = 15;
inline constexpr int kDirectSoundWarning5 = 16;
inline constexpr int kDirectInputMissing = 19;
inline constexpr int kDirectInputOld = 20;
inline constexpr int kDirectSoundMissing = 21;
inline constexpr int kDirectSoundOld = 22;
inline constexpr int kEngineStarted = 23;
inline constexpr int kKeyConfigMissing = 24;
inline constexpr int kClassListsUnreadable = 25;
inline constexpr int kHudPanelEmpty = 27;
inline constexpr int kDisplaySetUp = 28;
inline constexpr int kCompanionMissing = 29;
}  // namespace msg

// Fills the engine's table of scrambled message texts (gp::Message) once.
void InstallNumberedMessages();
// Unscrambled caption and text of message 0..29; empty outside.
std::string MessageCaption(int number);
std::string MessageText(int number);

// The other texts the program keeps scrambled.
std::string MainArchiveName();    // "Glendrix.gpr"
std::string SecondArchiveName();  // "Glendrix.bif"
std::string DefaultPlayerName();
std::string StartLevelSwitch();   // the command-line switch of the start level
std::string HelpErrorPrefix(int which);  // 1: the HTML page, 2: the text page

}  // namespace glendrix
