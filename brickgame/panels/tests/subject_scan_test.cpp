#include "brickgame/panels/subject_scan.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace glendrix {
namespace {

namespace fs = std::filesystem;

TEST(SubjectScan, ListsTheBuiltLevelSetsWithTheirCompanions) {
  TempFolder temp;
  const std::string resource = temp / "Resource", previews = temp / "data";
  fs::create_directories(resource);
  for (const char* name : {"Classic.lv", "Classic.gpr", "Training.lv"})
    fs::copy_file(fs::path(GLENDRIX_RESOURCE_DIR) / name, fs::path(resource) / name);
  std::ofstream(resource + "/Broken.lv") << "not an archive";
  const auto subjects = ScanSubjects(resource, previews);
  ASSERT_EQ(subjects.size(), 1u);  // Training's companion is missing, Broken is no archive
  EXPECT_EQ(subjects[0].fileName, "Classic.lv");
  EXPECT_EQ(subjects[0].previewName, "Classic");
  EXPECT_GE(subjects[0].levels, 20);
  EXPECT_FALSE(subjects[0].displayName.empty());
  EXPECT_TRUE(fs::exists(previews + "/Classic.BMP"));
  EXPECT_FALSE(fs::exists(resource + "/Classic.BMP"));  // the resource folder stays as built
}

}  // namespace
}  // namespace glendrix
