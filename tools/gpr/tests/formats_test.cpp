#include "tools/gpr/formats.h"

#include <gtest/gtest.h>

#include "engine/data/bytes.h"
#include "engine/data/class_lists.h"
#include "engine/data/data_stream.h"
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "engine/reflect/component_stream.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "tools/gpr/text_format.h"

namespace gpr {
namespace {

const std::string kSample = GPR_SAMPLE_DIR;

std::string Source(const std::string& name) {
  auto text = platform::ReadWholeFile(kSample + "/" + name);
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

TEST(Gpr, PackDumpPackGivesTheSameBytes) {
  struct Case {
    Format format;
    const char* file;
  } cases[] = {{Format::Archive, "archive.txt"},   {Format::ClassList, "classes.txt"},
               {Format::Components, "ball.txt"},   {Format::LevelSet, "levels.txt"},
               {Format::DataStream, "record.txt"}, {Format::DataStream, "signature.txt"},
               {Format::Interface, "forms.txt"},   {Format::ListWave, "sounds.txt"}};
  for (const Case& c : cases) {
    std::string bytes = Pack(c.format, Source(c.file), kSample);
    if (c.format != Format::ListWave) {
      EXPECT_EQ(DetectFormat(bytes), c.format) << c.file;
    }
    std::string text = Dump(c.format, bytes);
    EXPECT_EQ(Pack(c.format, text, kSample), bytes) << c.file << "\n" << text;
    EXPECT_EQ(Dump(c.format, Pack(c.format, text, kSample)), text) << c.file;
  }
}

TEST(Gpr, InterfaceDescriptionsKeepTheirLinesBehindTheHeader) {
  std::string bytes = Pack(Format::Interface, Source("forms.txt"));
  ASSERT_GT(bytes.size(), 140u);
  gp::TLevelHeader header;
  std::copy(bytes.begin(), bytes.begin() + 136, header.bytes.begin());
  EXPECT_EQ(header.Signature(), "ZQK");
  EXPECT_EQ(header.HeaderSize(), 136);
  EXPECT_EQ(header.Version(), 1);
  // Two top-level widgets; the button inside the first is not counted.
  EXPECT_EQ(bytes.substr(136, 4), std::string("\x02\0\0\0", 4));
  EXPECT_EQ(bytes.substr(140, 27), "object Logo:TGPForm\r\nName=L");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "end\r\n");

  // A given count wins; bytes that are not printable lines come back as hex.
  std::string odd = Pack(Format::Interface, "header signature \"ZQK\" version 1 caption \"\" classlist \"\" companion \"\"\n"
                                            "widgets 7\nbodyhex \"6f626a\"\n");
  EXPECT_EQ(odd.substr(136), std::string("\x07\0\0\0obj", 7));
  std::string text = Dump(Format::Interface, odd);
  EXPECT_NE(text.find("bodyhex \"6f626a\""), std::string::npos) << text;
  EXPECT_EQ(Pack(Format::Interface, text), odd);

  EXPECT_THROW(Pack(Format::Interface, "widgets 1\nbody\nend\n"), SourceError);
  EXPECT_THROW(Pack(Format::Interface, "header signature \"ZQK\" version 1 caption \"\" classlist \"\" companion \"\"\n"), SourceError);
  EXPECT_THROW(Dump(Format::Interface, bytes.substr(0, 139)), std::runtime_error);
}

TEST(Gpr, SoundListsHoldSevenBasesAndTheirLines) {
  std::string bytes = Pack(Format::ListWave, Source("sounds.txt"));
  ASSERT_EQ(bytes.size(), 28u + 4u + 24u);
  EXPECT_EQ(gp::LoadI32(reinterpret_cast<const uint8_t*>(bytes.data()) + 4), 20);
  EXPECT_EQ(bytes.substr(28), std::string("\x18\0\0\0Button_Enter\r\n\r\nBall_Hit", 28));

  // A text that does not split into lines again is dumped whole.
  std::string lone = Pack(Format::ListWave, "bases 0 0 0 0 0 0 0\ntext \"a\\x0db\"\n");
  EXPECT_EQ(Pack(Format::ListWave, Dump(Format::ListWave, lone)), lone);
  EXPECT_EQ(Pack(Format::ListWave, Dump(Format::ListWave, Pack(Format::ListWave, "bases 1 2 3 4 5 6 7\n"))),
            Pack(Format::ListWave, "bases 1 2 3 4 5 6 7\n"));

  EXPECT_THROW(Pack(Format::ListWave, "bases 1 2 3\n"), SourceError);
  EXPECT_THROW(Pack(Format::ListWave, "sound \"x\"\n"), SourceError);
  EXPECT_THROW(Dump(Format::ListWave, bytes + "x"), std::runtime_error);
  EXPECT_THROW(Dump(Format::ListWave, bytes.substr(0, 30)), std::runtime_error);
}

TEST(Gpr, PackedArchiveReadsBackThroughTheEngine) {
  gp::TGPResource archive(std::make_unique<gp::TMemoryStream>(Pack(Format::Archive, Source("archive.txt"), kSample)));
  ASSERT_EQ(archive.Status(), 0);
  EXPECT_EQ(archive.ReadString("Strings", "Msg_RU_1"), platform::FromUtf8("Привет", platform::CodePage::Cp1251));
  EXPECT_EQ(archive.ReadInteger("Default", "TLC"), 22);
  ASSERT_TRUE(archive.SeekItem("Strings", "PixSetGP"));
  gp::ClassLists lists;
  EXPECT_EQ(gp::LoadClassLists("", &archive, lists), 0);
  EXPECT_EQ(lists.units[1], "Ball");
  EXPECT_EQ(lists.interfaces[0], "Score");

  ASSERT_TRUE(archive.SeekItem("Subjects", "Subject"));
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 0, "");
  gp::TLevelStream levels("", &archive, header, gp::fm::OpenRead);
  ASSERT_EQ(levels.Status(), 0);
  EXPECT_EQ(header.Caption(), "First set");
  EXPECT_EQ(levels.Interface().panels[0].children[0].values[5], 6);
  ASSERT_EQ(levels.GetLevelCount(), 2);
  auto first = levels.ReadLevel(0);
  EXPECT_EQ(first->name, "Start");
  EXPECT_EQ(first->ballLimit, 2);
  EXPECT_EQ(first->nations.FindOrAdd(2).Item(0).MinSpeed, 6);
  EXPECT_EQ(first->nations.FindOrAdd(3).Item(0).active, 0);
  EXPECT_EQ(levels.ReadLevel(1)->flag, 1);

  ASSERT_TRUE(archive.SeekItem("Cfg", "DataStream"));
  gp::TDataStream data("", &archive, gp::GameDataSignature(), gp::fm::OpenRead);
  ASSERT_TRUE(archive.SeekItem("Cfg", "GPCfg"));
  gp::TRecordHead head;
  char buffer[8];
  EXPECT_EQ(data.ReadHead(head), 8);
  EXPECT_EQ(data.ReadData(buffer, sizeof buffer), 8);
  EXPECT_FALSE(data.Failed());

  // Items of the included source, in their text forms.
  EXPECT_EQ(archive.ReadInteger("Forms", "MsgPos"), 1);
  ASSERT_TRUE(archive.SeekItem("Forms", "GPInterface"));
  char signature[4];
  archive.ReadBuffer(signature, 4);
  EXPECT_EQ(std::string(signature, 4), "\x03ZQK");

  ASSERT_TRUE(archive.SeekItem("Classes_Unit", "Ball"));
  gp::reflect::ComponentRecord ball = gp::reflect::ReadComponentRecord(archive);
  EXPECT_EQ(ball.className, "TOneSlide");
  EXPECT_EQ(ball.properties[1].second.text, "BallSheet");
}

TEST(Gpr, SourceErrorsNameTheLine) {
  struct Case {
    Format format;
    const char* source;
    const char* message;
  } cases[] = {
      {Format::ClassList, "unit \"a\"\nwidget \"b\"\n", "line 2: unknown list 'widget'"},
      {Format::ClassList, "unit \"\"\n", "line 1: class names must not be empty"},
      {Format::Components, "object \"\" \"T\"\n  A = int8 1\n", "'end' is missing"},
      {Format::Components, "object \"\" \"T\"\n  A = \"x\n", "line 2: unterminated string"},
      {Format::LevelSet, "panel class 1 values 0 0 0 0 0 0 name \"p\"\n", "a panel has no 'end'"},
      {Format::LevelSet, "index key 1 flag 0 level 3\n", "index entry names level 3, which is missing"},
      {Format::DataStream, "signature \"short\"\n", "line 1: the signature record is 16 bytes"},
      {Format::Archive, "item \"x\" int32 1\n", "line 1: 'item' before any 'collection'"},
      {Format::Archive, "collection \"C\"\nitem \"x\" file \"../secret\"\n", "is not a relative path inside"},
      {Format::Archive, "collection \"C\"\nitem \"x\" file \"/etc/passwd\"\n", "is not a relative path inside"},
      {Format::Archive, "include \"../x.txt\"\n", "is not a relative path inside"},
      {Format::Archive, "include \"loop.txt\"\n", "includes nested too deeply"},
      {Format::Archive, "collection \"C\"\nitem \"x\" int32s [ 1 2\n", "line 2: ']' expected"},
      {Format::Archive, "collection \"C\"\nitem \"x\" int32s [ 4294967296 ]\n", "a value outside 32 bits"},
      {Format::Interface, "header signature \"ZQKX\" version 1 caption \"\" classlist \"\" companion \"\"\nbody\n",
       "longer than its field"},
  };
  for (const Case& c : cases) {
    try {
      Pack(c.format, c.source, kSample);
      ADD_FAILURE() << c.source;
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

TEST(Gpr, DumpRefusesDamagedData) {
  std::string archive = Pack(Format::Archive, Source("archive.txt"), kSample);
  archive[6] = 'X';
  EXPECT_THROW(Dump(Format::Archive, archive), std::runtime_error);
  EXPECT_THROW(Dump(Format::ClassList, "GP_X"), std::exception);
  EXPECT_THROW(Dump(Format::Components, std::string("\x01T\x00\x05", 4)), std::runtime_error);
  EXPECT_THROW(Dump(Format::DataStream, std::string(20, '\x18')), std::runtime_error);
  EXPECT_THROW(Dump(Format::LevelSet, "\x03ZQK"), std::runtime_error);
}

TEST(Gpr, QuotingRoundTrips) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  std::vector<Line> lines = Tokenize("x " + Quote(bytes) + " [ y ]  # comment");
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].tokens.size(), 5u);
  EXPECT_EQ(lines[0].tokens[1].text, bytes);
  EXPECT_EQ(FromHex(ToHex(bytes), 1), bytes);
}

}  // namespace
}  // namespace gpr
