#pragma once
// Resource names as the games spell them ("images\\Gems.png") turned into paths on this system.
#include <optional>
#include <string>

namespace platform {

// '\\' becomes '/'. Relative names are taken inside `base`. When the exact path does not exist,
// each component that is missing is looked up once case-insensitively in its folder.
// Returns the resolved path, or the converted path unchanged when nothing matches.
std::string ResolveName(const std::string& base, const std::string& name);

// True for a single file-name component that is safe to create inside one of the program's
// folders: not empty, not "." or "..", no '/' or '\\', no drive colon, no control characters.
bool IsSafeComponent(const std::string& component);

// A relative name made only of safe components ("img/x.gif"), resolved inside `root`.
// None for absolute names, "..", drive letters, backslashes or control characters.
std::optional<std::string> SafePathInside(const std::string& root, const std::string& relative);

}  // namespace platform
