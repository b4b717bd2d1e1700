#pragma once
// Lines for the developer (timings, statistics): written to stderr only when the environment
// variable GAMES_DEBUG is 1, so that a player's terminal shows errors alone.
namespace platform {

bool DebugOutputOn();

// printf-style; a line end is the caller's.
void DebugOutput(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
