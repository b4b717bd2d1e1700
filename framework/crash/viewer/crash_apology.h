#pragma once
// The crash window's apology, naming the maker's support address when one is set.
#include <string>

namespace Vexa {

std::string CrashApology(const std::string& supportAddress);

}  // namespace Vexa
