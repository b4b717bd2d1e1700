#pragma once
// Finding the subjects: every "*.lv" level set in the resource folder, read far enough to list
// it, with its preview picture written once into the data folder.
#include <string>
#include <vector>

#include "brickgame/panels/subject_list.h"

namespace glendrix {

// The candidates (unfiltered) of the level sets in `resourceFolder`; previews go to
// `previewFolder` as "<base name>.BMP" (safe names, written when missing).
std::vector<SubjectCandidate> ScanSubjectFiles(const std::string& resourceFolder, const std::string& previewFolder);

// The playable subjects, in order.
inline std::vector<SubjectEntry> ScanSubjects(const std::string& resourceFolder, const std::string& previewFolder) {
  return FilterSubjects(ScanSubjectFiles(resourceFolder, previewFolder));
}

}  // namespace glendrix
