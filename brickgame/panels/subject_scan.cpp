#include "brickgame/panels/subject_scan.h"

#include <filesystem>

#include "brickgame/panels/saved_games.h"
#include "engine/data/bitmap.h"
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "platform/files.h"
#include "platform/folders.h"

namespace glendrix {

namespace fs = std::filesystem;

std::vector<SubjectCandidate> ScanSubjectFiles(const std::string& resourceFolder, const std::string& previewFolder) {
  std::vector<SubjectCandidate> out;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(resourceFolder, error)) {
    if (!entry.is_regular_file(error) || entry.path().extension() != ".lv") continue;
    SubjectCandidate c;
    c.fileName = entry.path().filename().string();
    const std::string base = entry.path().stem().string();
    try {
      gp::TGPResource set(entry.path().string(), gp::fm::OpenRead);
      c.readable = set.Status() == 0;
      if (!c.readable) {
        out.push_back(c);
        continue;
      }
      c.type = set.ReadInteger("Default", "TypeIG");
      std::unique_ptr<gp::TGPBitmap> preview;
      c.hasPreview = set.GetCollection("PreView_Level") != nullptr &&
                     set.GetCollection("PreView_Level")->Find(base) != nullptr &&
                     set.ReadBitmap("PreView_Level", base, preview) != 3;
      if (c.hasPreview && !previewFolder.empty() && platform::MakeFolders(previewFolder)) {
        const std::string path = platform::JoinPath(previewFolder, SafeFileName(base) + ".BMP");
        if (!fs::exists(path, error)) platform::WriteFileAtomically(path, gp::EncodeBmp(preview->Image()));
      }
      if (set.SeekItem("Subjects", "Subject")) {
        gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 0, "");
        gp::TLevelStream levels("", &set, header, gp::fm::OpenRead);
        if (levels.Status() == 0) {
          c.hasSubject = true;
          c.displayName = header.Caption();
          c.levels = levels.GetLevelCount();
          const std::string companion = header.CompanionArchive();
          c.companionExists = !companion.empty() && companion.find('/') == std::string::npos &&
                              fs::exists(platform::JoinPath(resourceFolder, companion), error);
        }
      }
    } catch (const std::exception&) {
      c.readable = false;
    }
    out.push_back(c);
  }
  return out;
}

}  // namespace glendrix
