#include "framework/crash/viewer/crash_apology.h"

namespace Vexa {

std::string CrashApology(const std::string& supportAddress) {
  std::string text =
      "An unexpected error has occured!  The information below will help us at Tessaly locate and fix the "
      "problem. Please help us out by copying the text below and emailing it to us";
  if (!supportAddress.empty()) text += " at " + supportAddress;
  return text + ".  Thank you.";
}

}  // namespace Vexa
