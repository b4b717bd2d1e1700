#include "brickgame/panels/subject_list.h"

#include <gtest/gtest.h>

namespace glendrix {
namespace {

SubjectCandidate Good(const std::string& file) {
  return {file, 677787, true, true, true, true, "Name of " + file, 20};
}

TEST(SubjectList, KeepsOnlyPlayableSetsInOrder) {
  std::vector<SubjectCandidate> c = {Good("Zed.lv"), Good("Alpha.lv")};
  c.push_back(Good("NoCompanion.lv"));
  c.back().companionExists = false;
  c.push_back(Good("OtherType.lv"));
  c.back().type = 1;
  c.push_back(Good("Second.lv"));
  c.back().type = 979797;
  c.push_back(Good("AFileNameOfMoreThan20.lv"));
  c.push_back(Good("NoPreview.lv"));
  c.back().hasPreview = false;
  const auto list = FilterSubjects(c);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].fileName, "Alpha.lv");
  EXPECT_EQ(list[0].previewName, "Alpha");
  EXPECT_EQ(list[1].fileName, "Second.lv");
  EXPECT_EQ(list[2].fileName, "Zed.lv");
}

}  // namespace
}  // namespace glendrix
