#include "brickgame/rules/game_messages.h"

#include <gtest/gtest.h>

#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/interface/property_binding.h"
#include "engine/objects/tests/object_world_fixture.h"
#include "engine/widgets/button.h"
#include "engine/widgets/form.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "tools/gpr/archive_writer.h"

namespace glendrix::testing {
namespace {

struct MessagesTest : ::testing::Test {
  gp::testing::ObjectWorld w;
  std::unique_ptr<gp::TGPResource> archive;
  TGameMessages messages{*w.kernel};
  gp::TGPForm* form = nullptr;
  gp::TGPLabel* text = nullptr;
  gp::TGPLabel* title = nullptr;
  gp::TGPButton* ok = nullptr;
  gp::TGPButton* cancel = nullptr;
  gp::TGPImage* image = nullptr;
  int closed = 0;

  MessagesTest() {
    gpr::ArchiveWriter writer;
    auto add = [&](const std::string& name, const std::string& value) {
      writer.Add("Strings", name, gpr::LongStringBytes(value));
    };
    add("Medal_9_409", "Clean Sheet");
    add("Message_7_409", "You have earned the medal %S!");
    add("Title_Message_7_409", "A medal");
    add("Rank_3_409", "Second Sergeant");
    add("Message_4_409", "Next: %S");
    add("Title_Message_4_409", "Level");
    archive = std::make_unique<gp::TGPResource>(std::make_unique<gp::TMemoryStream>(writer.Build()));
    messages.archive = archive.get();
    messages.closeForm = [this](gp::TGPStructure*) { ++closed; };
    form = new gp::TGPForm(w.kernel.get(), 200);
    form->SetName("MessageBox");
    auto named = [](gp::TGPStructure* s, const char* name) { s->SetName(name); return s; };
    text = static_cast<gp::TGPLabel*>(named(new gp::TGPLabel(form, 200), "Ed_Text"));
    title = static_cast<gp::TGPLabel*>(named(new gp::TGPLabel(form, 200), "Ed_Title"));
    image = static_cast<gp::TGPImage*>(named(new gp::TGPImage(form, 200), "Image_Message"));
    ok = static_cast<gp::TGPButton*>(named(new gp::TGPButton(form, 200), "Ok_Message"));
    cancel = static_cast<gp::TGPButton*>(named(new gp::TGPButton(form, 200), "Cancel_Message"));
  }
  std::string Paint() {
    return image->Class().FindProperty("Paint")->getStr(*image);
  }
  bool Pressed() {
    gp::TExecuteLine& line = w.kernel->CommandLine();
    for (int i = 0; i < line.EntryCount(); ++i) {
      if (line.Entry(i).kind == gp::kCmdPress) return true;
    }
    return false;
  }
};

TEST_F(MessagesTest, AMedalFillsTheFormFromTheArchivesStrings) {
  messages.ShowMedalMessage(9);
  EXPECT_EQ(text->Text(), "You have earned the medal Clean Sheet!");
  EXPECT_EQ(title->Text(), "A medal");
  EXPECT_EQ(Paint(), "Clean_sheet");
  EXPECT_TRUE(ok->Enabled());
  EXPECT_FALSE(cancel->Enabled());
  ok->OnGPMouseDown(ok);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(Pressed());
}

TEST_F(MessagesTest, ARankWithoutAFormatShowsItsName) {
  messages.ShowRankMessage(3);
  EXPECT_EQ(text->Text(), "Second Sergeant");
  EXPECT_EQ(title->Text(), "");
}

TEST_F(MessagesTest, AnAwardWithoutItsNameShowsNothing) {
  messages.ShowMedalMessage(2);
  messages.ShowRankMessage(20);
  EXPECT_EQ(text->Text(), "");
  EXPECT_FALSE(Pressed());
}

TEST_F(MessagesTest, PanelMessagesFormatTheirArgumentsAndTakeTheirHandlers) {
  int confirmed = 0;
  messages.ShowPanelMessage(4, 3, {std::string("Two")}, {}, [&](gp::TGPStructure*) { ++confirmed; });
  EXPECT_EQ(text->Text(), "Next: Two");
  EXPECT_EQ(title->Text(), "Level");
  EXPECT_EQ(Paint(), "MessageImage_3");
  ok->OnGPMouseDown(ok);
  cancel->OnGPMouseDown(cancel);
  EXPECT_EQ(confirmed, 1);
  EXPECT_EQ(closed, 1);
  // Out of range: the Ok handler runs at once.
  messages.ShowPanelMessage(49, 3, {}, {}, [&](gp::TGPStructure*) { ++confirmed; });
  EXPECT_EQ(confirmed, 2);
}

}  // namespace
}  // namespace glendrix::testing
