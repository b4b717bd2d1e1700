#pragma once
// Text, path and name routines of the engine. Texts are bytes in the archive's code page;
// case-insensitive comparison folds ASCII and the Latin/Cyrillic letters of that code page.
#include <string>
#include <vector>

namespace gp {

class TStream;

// Case-insensitive equality and upper-casing of byte strings in the current code page
// (constants.h TextCodePage()).
bool SameText(const std::string& a, const std::string& b);
std::string UpperCase(const std::string& text);

// A leading backslash of name is removed; folder + name when folder ends with a backslash,
// else folder + "\" + name. The result is an engine name (see ToSystemPath).
std::string JoinPath(const std::string& folder, const std::string& name);
// The file name without its folder ('\\' or '/'), cut at its first ".".
std::string ExtractBaseName(const std::string& path);
// Returns the text before the first "." and leaves the rest after it in `text`; without a dot
// returns the whole text and leaves `text` as it was.
std::string SplitFirstDot(std::string& text);
// Empty when key does not occur; otherwise the text after its first occurrence up to the first
// "," after it, else the first ")", else the first ";", else the end.
std::string ExtractParameter(const std::string& key, const std::string& text);
// Copies at most n bytes of text into buffer and terminates it (buffer holds n + 1 bytes).
void CopyToNameBuffer(char* buffer, const std::string& text, size_t n);
// Undoes the program's string scrambling. Texts of 0 or 1 bytes come back unchanged; texts
// longer than 61,440 bytes are refused (empty result).
std::string UnscrambleString(const std::string& text);
// The scrambling that UnscrambleString undoes (for the tools that store the texts).
std::string ScrambleString(const std::string& text);
// One line: bytes up to the second CR or LF read (neither kept) or the end of the stream.
std::string ReadTextLine(TStream& stream);
// Splits text into lines at CR, LF or CR LF (a trailing break adds no empty line).
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace gp
