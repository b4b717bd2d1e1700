#include "platform/font_files.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <mutex>

namespace platform {
namespace {

// The generic names of other toolkits, as fontconfig spells them.
std::string GenericFamily(const std::string& face) {
  if (strcasecmp(face.c_str(), "SansSerif") == 0) return "sans-serif";
  if (strcasecmp(face.c_str(), "Serif") == 0) return "serif";
  if (strcasecmp(face.c_str(), "Monospaced") == 0) return "monospace";
  if (face.empty()) return "sans-serif";
  return face;
}

std::mutex fontconfigMutex;

// fontconfig's configuration, loaded on first use and released when the program ends, so that
// nothing of it is left behind.
class Fontconfig {
 public:
  ~Fontconfig() {
    if (config_) FcConfigDestroy(config_);
  }
  FcConfig* Get() {
    if (!config_) config_ = FcInitLoadConfigAndFonts();
    return config_;
  }

 private:
  FcConfig* config_ = nullptr;
};

Fontconfig& SharedFontconfig() {
  static Fontconfig fontconfig;
  return fontconfig;
}

}  // namespace

std::optional<FontFile> FindFontFile(const std::string& face, bool bold, bool italic) {
  std::lock_guard<std::mutex> lock(fontconfigMutex);
  FcConfig* config = SharedFontconfig().Get();
  FcPattern* pattern = config ? FcPatternCreate() : nullptr;
  if (!pattern) return std::nullopt;
  const std::string family = GenericFamily(face);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);
  if (!match) return std::nullopt;

  std::optional<FontFile> found;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
    FontFile f;
    f.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(match, FC_INDEX, 0, &f.index);
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(match, FC_SLANT, 0, &slant);
    f.bold = weight >= FC_WEIGHT_DEMIBOLD;
    f.italic = slant != FC_SLANT_ROMAN;
    found = f;
  }
  FcPatternDestroy(match);
  return found;
}

}  // namespace platform
