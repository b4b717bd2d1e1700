#pragma once
// Where a program reads its data from and where it writes its files.
#include <string>

namespace platform {

// The folder that holds the running program and the data laid out beside it.
// GAMES_PROGRAM_DIR overrides it (tests).
std::string ProgramFolder();

// The running program's file name ("winqor"), the name of its data folder.
std::string ProgramName();

// The folder a program writes its files to: $GAMES_DATA_DIR when set (tests),
// else $XDG_DATA_HOME/<program>, else ~/.local/share/<program>. Not created here.
std::string DataFolder(const std::string& program);

// DataFolder(program), created with its parents when missing; empty when it cannot be created.
std::string EnsureDataFolder(const std::string& program);

// The root of the settings files: $XDG_CONFIG_HOME, else ~/.config.
std::string ConfigRoot();

// mkdir -p; true when the folder exists afterwards.
bool MakeFolders(const std::string& path);

// Joins two path pieces with one '/'.
std::string JoinPath(const std::string& a, const std::string& b);

}  // namespace platform
