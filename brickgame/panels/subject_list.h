#pragma once
// The New Game panel's list of subjects (level sets) from the "*.lv" files found.
#include <string>
#include <vector>

namespace glendrix {

struct SubjectCandidate {
  std::string fileName;     // "Classic.lv"
  int32_t type = 0;         // "Default"/"TypeIG"
  bool readable = false;    // opened without errors
  bool hasPreview = false;  // "PreView_Level" holds an item named as the base name
  bool hasSubject = false;  // "Subjects" holds "Subject"
  bool companionExists = false;
  std::string displayName;
  int32_t levels = 0;
};

struct SubjectEntry {
  std::string fileName, displayName, previewName, companionName;
  int32_t type = 0;
  int32_t levels = 0;
};

inline constexpr int kMaxSubjectRows = 10;

// The playable subjects in file-name order: the types 677787 and 979797 with their preview, the
// subject header and the companion archive; a file name longer than the player record's 20
// characters is left out (it could not be stored or chosen).
std::vector<SubjectEntry> FilterSubjects(std::vector<SubjectCandidate> candidates);

}  // namespace glendrix
