#pragma once
// The HUD's description lines: "TGPDataText.Create(OwnerClass=1, IDClass=1, Field=fd_Level, ...)",
// one widget a line, ";" starting a comment.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glendrix {

// The value of "key=": the text after it up to the next ",", else ")", else ";", else the end
// of the line. Nothing when the key is absent.
std::optional<std::string> HudKeyValue(const std::string& line, const std::string& key);
// "[5, 6, 7]": integers, each but the last followed by "," and one character that is skipped;
// nothing when the list cannot be read. At most 256 values.
std::optional<std::vector<int32_t>> ParseCorrespondence(const std::string& text);
// A whole decimal integer, optionally signed; nothing otherwise.
std::optional<int32_t> HudInteger(const std::string& text);
// Takes out the first line for the panel class: not empty, not a comment, its "OwnerClass="
// the class (a value that is no number counts as -1). False when none is left.
bool TakeNextDescription(std::vector<std::string>& lines, int panelClass, std::string& line);

}  // namespace glendrix
