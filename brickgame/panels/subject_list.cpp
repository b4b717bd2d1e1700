#include "brickgame/panels/subject_list.h"

#include <algorithm>

#include "brickgame/panels/player_record.h"

namespace glendrix {

std::vector<SubjectEntry> FilterSubjects(std::vector<SubjectCandidate> candidates) {
  std::sort(candidates.begin(), candidates.end(),
            [](const SubjectCandidate& a, const SubjectCandidate& b) { return a.fileName < b.fileName; });
  std::vector<SubjectEntry> list;
  for (const auto& c : candidates) {
    if (c.type != 677787 && c.type != 979797) continue;
    if (!c.readable || !c.hasPreview || !c.hasSubject || !c.companionExists) continue;
    if (c.fileName.size() > static_cast<size_t>(kNameLength)) continue;
    const std::string base = c.fileName.substr(0, c.fileName.rfind('.'));
    list.push_back({c.fileName, c.displayName.substr(0, kNameLength), base, base, c.type, c.levels});
  }
  return list;
}

}  // namespace glendrix
