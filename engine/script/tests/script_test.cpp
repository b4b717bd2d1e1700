// Compiled scripts from hand-built bytes: loading, sections, declarations, operands reading
// published properties, the phantom and object instructions, sounds, the interpreter's kernel,
// damaged code and scripts loaded again while objects hold them.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>

#include "engine/data/resource.h"
#include "engine/effects/tests/effects_world.h"
#include "engine/script/code.h"
#include "engine/script/object_script.h"
#include "engine/script/script_errors.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gp::testing {
namespace {

using Words = std::vector<int32_t>;

Words Join(std::initializer_list<Words> parts) {
  Words all;
  for (const Words& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A string operand: its length, then its bytes four to a word.
Words Str(const std::string& text) {
  Words w{static_cast<int32_t>(text.size())};
  for (size_t i = 0; i < text.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4 && i + k < text.size(); ++k) word |= static_cast<uint32_t>(static_cast<uint8_t>(text[i + k])) << (8 * k);
    w.push_back(static_cast<int32_t>(word));
  }
  return w;
}

Words Declare(const std::string& name, int type) { return Join({{1111}, Str(name), {type}}); }

struct Section {
  int index;
  Words words;
};

std::string Bytes(const Words& words) {
  std::string out;
  for (int32_t w : words) {
    const uint32_t u = static_cast<uint32_t>(w);
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
  }
  return out;
}

std::string Script(const std::vector<Section>& sections) {
  std::string out = "_CPC" + Bytes({static_cast<int32_t>(sections.size())});
  for (const Section& s : sections) out += Bytes(Join({{s.index, static_cast<int32_t>(s.words.size())}, s.words}));
  return out;
}

constexpr int kVar = 1, kOnCreate = 2, kOnBirthIndex = 12;

class ScriptTest : public ::testing::Test {
 protected:
  EffectsWorld w;
  TGPObject* ball = nullptr;
  void SetUp() override {
    TGPCode::ForgetInterpreterKernel();
    w.Describe(62, 16, 16);
    w.General(62, [](TGPGeneralObject&) {});
    w.Describe(70, 8, 8);
    w.General(70, [](TGPGeneralObject&) {});
    w.Effect(20, 8, 8);
    ball = w.Spawn(4, 62, 120, 300, "ball");
    ASSERT_NE(ball, nullptr);
  }
  void TearDown() override { TGPCode::ForgetInterpreterKernel(); }

  // A script for the ball read from bytes.
  std::unique_ptr<TGPCode> Load(const std::string& bytes) {
    auto code = std::make_unique<TGPCode>(ball, w.kernel.get());
    TMemoryStream stream(bytes);
    code->LoadFrom(stream);
    return code;
  }
};

TEST_F(ScriptTest, DamagedFilesAreRefusedWithTheirTexts) {
  struct Case {
    std::string bytes;
    const char* error;
    int sectionsKept;
  } cases[] = {
      {"_CPX" + Bytes({0}), "TGPCode.LoadFromFile (Signature - Erroe)", 0},
      {"_CP", "TGPCode.LoadFromFile (Signature - Erroe)", 0},
      {"_CPC", "TGPCode.LoadFromFile (Section count - Error)", 0},
      {"_CPC" + Bytes({1, 14, 0}), "TGPCode.LoadFromFile (Section index - Error)", 0},
      {"_CPC" + Bytes({2, kVar, 1, 42, kOnCreate, 1000000}), "TGPCode.LoadFromFile (Section size - Error)", 1},
      {"_CPC" + Bytes({2, kVar, 0, kOnCreate}), "TGPCode.LoadFromFile (Section record - Error)", 1},
  };
  for (const Case& c : cases) {
    TGPCode code(ball, w.kernel.get());
    TMemoryStream stream(c.bytes);
    try {
      code.LoadFrom(stream);
      ADD_FAILURE() << "no error for " << c.error;
    } catch (const EScriptError& e) {
      EXPECT_STREQ(e.what(), c.error);
    }
    EXPECT_EQ(code.SectionCount(), c.sectionsKept) << c.error;
  }
}

TEST_F(ScriptTest, AnEmptyScriptRunsEverySectionAsNothing) {
  auto code = Load(Script({}));
  EXPECT_EQ(code->SectionCount(), 0);
  code->RunInit();
  code->RunSection("ONCOLLISION");
  EXPECT_TRUE(code->LastError().empty());
  // The predefined variables.
  ASSERT_EQ(code->Variables().Count(), 4);
  EXPECT_EQ(code->Variables().Get(0).name, "SELF");
  EXPECT_EQ(code->Variables().Get(0).type, kScriptObject);
  EXPECT_EQ(code->Variables().Get(0).value.Get(), ball);
  EXPECT_EQ(code->Variables().Get(2).value.Get(), ball->GetContainer());
  EXPECT_EQ(code->Variables().Get(3).value.Get(), w.map);
}

TEST_F(ScriptTest, VarThenOnCreateRunOnceAndUnknownOpcodesAreSkipped) {
  auto code = Load(Script({{kOnCreate, Join({{42}, Declare("Second", 2), {6, 9}, {7, 8}})},
                           {kVar, Join({Declare("First", 1), {0}})}}));
  code->RunInit();
  code->RunInit();
  ASSERT_EQ(code->Variables().Count(), 6);
  EXPECT_EQ(code->Variables().Get(4).name, "First");  // VAR before ONCREATE
  EXPECT_EQ(code->Variables().Get(4).size, 4);
  EXPECT_EQ(code->Variables().Get(5).name, "Second");
  EXPECT_EQ(code->Variables().Get(5).size, 8);
  EXPECT_TRUE(code->LastError().empty());
  EXPECT_EQ(ScriptTypeByName("tgpPhantom"), kScriptPhantom);
  EXPECT_EQ(ScriptTypeByName("WORD"), -1);
}

TEST_F(ScriptTest, ARepeatedNameAborts) {
  auto code = Load(Script({{kVar, Join({Declare("A", 1), Declare("A", 4)})}}));
  try {
    code->RunInit();
    ADD_FAILURE() << "no abort";
  } catch (const EAbort& e) {
    EXPECT_STREQ(e.what(), "Repeated name");
  }
  auto bad = Load(Script({{kVar, {6, 1, 99, 0, 5}}}));
  EXPECT_THROW(bad->RunInit(), EListError);  // variable 99
}

TEST_F(ScriptTest, ASectionThatEndsEarlyStopsWithItsError) {
  std::string logged;
  w.kernel->OnEventLog = [&logged](TGPStructure*, const std::string& name, const std::string& msg) {
    logged = name + ": " + msg;
  };
  struct Case {
    Words words;
    const char* error;
  } cases[] = {
      {{1111, 1}, "ONCREATE: TGPCodeLine.ReadString (End of section - Error)"},    // the name's bytes are missing
      {{1111, 1, 65}, "ONCREATE: TGPCodeLine.Next (End of section - Error)"},  // the type is missing
      {{1111, 300}, "ONCREATE: TGPCodeLine.ReadString (Length - Error)"},
      {{6, 2, 0, -1}, "ONCREATE: TGPCodeLine.Next (End of section - Error)"},  // an operand cut short
      {{7}, "ONCREATE: TGPCodeLine.Next (End of section - Error)"},
  };
  for (const Case& c : cases) {
    auto code = Load(Script({{kOnCreate, c.words}, {kOnBirthIndex, Declare("After", 1)}}));
    code->RunInit();
    EXPECT_EQ(code->LastError(), c.error);
    code->RunSection("ONBIRTH");  // the other sections still run
    EXPECT_NE(code->Variables().Find("After"), nullptr);
  }
  EXPECT_EQ(logged, "TGPCode: ONCREATE: TGPCodeLine.Next (End of section - Error)");
}

TEST_F(ScriptTest, PhantomInstructionsBindSetAndAttachThroughTheInterpretersKernel) {
  // P: TGPPHANTOM; 6 2 before any binding: no kernel yet, skipped.
  auto code = Load(Script({{kVar, Join({Declare("P", 6), {6, 2, 4, -1, 2, -1, 7}})},
                           {kOnCreate, Join({{6, 1, 4, 0, 20},                           // P -> class 20 for SELF
                                             {6, 2, 4, -1, 2}, {0}, Str("X"),           // X := SELF.X
                                             {6, 2, 4, -1, 9, -1, -3},                  // OffX := -3
                                             {6, 3, 4, 0, 5}, {6, 3, 4, -1, 5}})}}));  // attach, no target
  code->RunInit();
  EXPECT_TRUE(code->LastError().empty()) << code->LastError();
  EXPECT_EQ(TGPCode::InterpreterKernel(), w.kernel.get());
  auto* phantom = dynamic_cast<TGPPhantom*>(code->Variables().Get(4).value.Get());
  ASSERT_NE(phantom, nullptr);
  EXPECT_EQ(phantom->ClassId(), 20);
  EXPECT_EQ(phantom->Owner(), ball);
  EXPECT_EQ(phantom->OffX, -3);
  EXPECT_EQ(phantom->AttachMode(), 5);
  EXPECT_EQ(phantom->GetX(), 120 + 8 - 4);  // centred by the attach
  EXPECT_EQ(code->Variables().Get(0).propertyName, "X");
  EXPECT_EQ(w.Phantoms().Count(), 0);
}

TEST_F(ScriptTest, ObjectInstructionsCreateSplinterAndPostSounds) {
  ball->SetDGCMaxSpeed(5);
  ball->SetDGCSpeed(3);
  auto code = Load(Script({{kOnCreate, Join({Declare("O", 7),
                                             {7, 1, 4, -1, 0, 70},                 // O -> class 70 for SELF
                                             {7, 2, 4, -1, 2, 0}, Str("DGCSpeed"),  // a real: not ordinal, 0
                                             {7, 2, 4, -1, 3, 0}, Str("Y"),         // Y := SELF.Y
                                             {7, 3, 0, -1, 2, -1, 70, -1, -1},      // 2 rounds of class 70
                                             {7, 5, 0, -1, 17, -1, 1, -1, 0}})}}));
  code->RunInit();
  EXPECT_TRUE(code->LastError().empty()) << code->LastError();
  std::vector<TGPObject*> made;
  for (TGPObject* o : ball->HomeNation()->Objects().Raw()) {
    if (o->ClassId() == 70) made.push_back(o);
  }
  ASSERT_EQ(made.size(), 2u);
  EXPECT_EQ(made[0]->GetX(), 0);
  EXPECT_EQ(made[1]->GetY(), 300);
  int pieces = 0;
  for (TGPObject* o : w.Nation(6)->Objects().Raw()) pieces += o->ClassId() == 70 ? 1 : 0;
  EXPECT_EQ(pieces, 2);  // the splinter's pieces, in the nation of the others
  ASSERT_EQ(w.kernel->CommandLine().EntryCount(), 1);
  const TCommandEntry& sound = w.kernel->CommandLine().Entry(0);
  EXPECT_TRUE(sound.soundByNumber);
  EXPECT_EQ(sound.soundNumber, 17);
  EXPECT_EQ(sound.a, 128);  // the ball's centre
  EXPECT_EQ(sound.b, 308);
}

TEST_F(ScriptTest, TheInterpretersKernelIsForgottenWhenTheKernelGoes) {
  auto code = Load(Script({{kOnCreate, {6, 1, 1, 1, 20}}}));
  code->RunInit();
  ASSERT_EQ(TGPCode::InterpreterKernel(), w.kernel.get());
  code.reset();
  w.kernel.reset();
  EXPECT_EQ(TGPCode::InterpreterKernel(), nullptr);
}

TEST_F(ScriptTest, AScriptLoadedAgainReplacesTheSectionsItsObjectRuns) {
  InstallScripts();
  auto archiveWith = [](const std::string& script) {
    return std::make_unique<TGPResource>(std::make_unique<TMemoryStream>(
        gpr::PackArchive("collection \"Code_Unit\"\nitem \"boom\" hex \"" + gpr::ToHex(script) + "\"\n", "")));
  };
  auto first = archiveWith(Script({{kVar, Declare("A", 1)}, {kOnCreate, Declare("B", 1)}}));
  w.kernel->gameArchive = first.get();
  w.General(63, [](TGPGeneralObject& g) {
    g.ProcessingEvents = true;
    g.MDName = "boom.cpc";
  });
  w.Describe(63, 16, 16);
  TGPObject* bomb = w.Spawn(4, 63, 10, 10, "bomb");
  ASSERT_NE(bomb, nullptr);
  auto* script = dynamic_cast<TObjectScript*>(bomb->Script());
  ASSERT_NE(script, nullptr);
  EXPECT_NE(script->Code().Variables().Find("B"), nullptr);
  EXPECT_FALSE(script->HasSection(TScriptSection::kOnBirth));

  auto second = archiveWith(Script({{kVar, Declare("A", 1)}, {kOnBirthIndex, Declare("C", 1)}}));
  w.kernel->gameArchive = second.get();
  bomb->SetGeneralObject(63);  // the class applied again: VAR is not run again ("Repeated name")
  EXPECT_EQ(bomb->Script(), script);
  EXPECT_TRUE(script->HasSection(TScriptSection::kOnBirth));
  EXPECT_FALSE(script->HasSection(TScriptSection::kOnCreate));
  bomb->RunOnBirth();
  EXPECT_NE(script->Code().Variables().Find("C"), nullptr);

  // A damaged script loaded again leaves the object without sections, logged.
  std::string logged;
  w.kernel->OnEventLog = [&logged](TGPStructure*, const std::string&, const std::string& msg) { logged = msg; };
  auto third = archiveWith("_CPX");
  w.kernel->gameArchive = third.get();
  bomb->SetGeneralObject(63);
  EXPECT_EQ(logged, "TGPCode.LoadFromFile (Signature - Erroe)");
  EXPECT_FALSE(script->HasSection(TScriptSection::kOnBirth));
  w.kernel->gameArchive = nullptr;
}

}  // namespace
}  // namespace gp::testing
