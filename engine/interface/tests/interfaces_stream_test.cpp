#include "engine/interface/interfaces_stream.h"

#include <gtest/gtest.h>

#include "engine/data/resource.h"
#include "engine/interface/tests/demo_classes.h"
#include "engine/kernel/tests/kernel_fixture.h"
#include "tools/gpr/archive_writer.h"

namespace gp {
namespace {

using testing::DemoAlignment;
using testing::DemoButton;
using testing::DemoFactory;
using testing::DemoMain;
using testing::DemoWidget;

std::string HeaderBytes(const std::string& signature = "ZQK", int32_t version = 1) {
  const TLevelHeader h = TLevelHeader::Make(signature, version, "Interfaces");
  return std::string(h.bytes.begin(), h.bytes.end());
}

std::string TextDescription(int32_t count, const std::vector<std::string>& lines) {
  std::string s = HeaderBytes() + gpr::Int32Bytes(count);
  for (const std::string& line : lines) s += line + "\r\n";
  return s;
}

struct ReaderFixture {
  testing::KernelFixture kernel;
  DemoMain main;
  DemoFactory factory;
  TLevelHeader header = TLevelHeader::Make("ZQK", 1, "");

  TBaseInterfacesStream::Context Context() { return {kernel.kernel.get(), &main, &factory, nullptr}; }
  std::unique_ptr<TBaseInterfacesStream> ReadText(const std::string& bytes) {
    TMemoryStream s(bytes);
    return TBaseInterfacesStream::Create({{}, &s, fm::OpenRead}, Context(), header);
  }
  std::unique_ptr<TBaseInterfacesStream> ReadRecords(const std::string& bytes) {
    TMemoryStream s(bytes);
    return TBaseInterfacesStream::CreateBinary({{}, &s, fm::OpenRead}, Context(), header);
  }
};

TEST(InterfacesText, AFormWithAnEventBoundToTheMainWindow) {
  ReaderFixture f;
  auto reader = f.ReadText(TextDescription(
      1, {"object OptionPanel:TGPForm", "Left=10", "Name='Option Panel'", "OnGPShow=On_Link_OptionPanel_Show",
          "Alignment=gaCenter", "end"}));
  ASSERT_EQ(reader->Widgets().size(), 1u);
  auto* form = static_cast<DemoWidget*>(reader->Widgets()[0]);
  EXPECT_EQ(form->parent, nullptr);  // the kernel's
  EXPECT_EQ(form->Left, 10);
  EXPECT_EQ(form->Name, "Option Panel");
  EXPECT_EQ(form->Alignment, DemoAlignment::gaCenter);
  form->OnGPShow(form);
  ASSERT_EQ(f.main.calls.size(), 1u);
  EXPECT_EQ(f.main.calls[0].second, form);
  EXPECT_EQ(f.header.Version(), 1);
}

TEST(InterfacesText, ChildrenQuotesAndSkippedLines) {
  ReaderFixture f;
  auto reader = f.ReadText(TextDescription(
      2, {"object Main:TGPForm", "Name=Main", "  indented=line", "object Ok:TGPButton", "Caption='", "Cursor=2",
          "Unknown=5", "OnGPShow=On_Link_NotPublished", "end", "Left=7", "end", "stray text",
          "object Second:TGPButton", "Caption='&Quit'", "Alignment=gaMiddle"}));  // no "end" at all
  ASSERT_EQ(f.factory.made.size(), 3u);
  DemoWidget& main = f.factory.At(0);
  DemoWidget& ok = f.factory.At(1);
  DemoWidget& second = f.factory.At(2);
  EXPECT_EQ(reader->Widgets(), (std::vector<reflect::Reflected*>{&main, &second}));
  EXPECT_EQ(ok.parent, &main);
  EXPECT_EQ(ok.className, "TGPButton");
  EXPECT_EQ(ok.Caption, "");  // a lone quote is the empty text
  EXPECT_EQ(ok.Cursor, 2);
  EXPECT_FALSE(static_cast<bool>(ok.OnGPShow));
  EXPECT_EQ(main.Left, 7);  // the form's own lines go on after the child's "end"
  EXPECT_EQ(main.Name, "Main");
  EXPECT_EQ(second.Caption, "&Quit");
  EXPECT_EQ(static_cast<int>(second.Alignment), 255);  // -1 in the enumeration's byte
}

TEST(InterfacesText, Failures) {
  ReaderFixture f;
  try {
    f.ReadText(TextDescription(2, {"object A:TGPForm", "end", "object B: TGPForm", "end"}));
    FAIL();
  } catch (const EFLInterfacesCreat& e) {
    EXPECT_STREQ(e.what(), "Неизвестный тип  TGPForm");
  }
  EXPECT_EQ(f.factory.made.size(), 1u);  // made before the failure, kept by its parent

  TMemoryStream s(TextDescription(0, {}));
  try {
    TBaseInterfacesStream::Create({{}, &s, fm::OpenRead}, {nullptr, &f.main, &f.factory, nullptr}, f.header);
    FAIL();
  } catch (const EFLInterfacesCreat& e) {
    EXPECT_STREQ(e.what(), "Ошибка при создании Interfaces Kernel=nil");
  }
  for (const std::string& bad : {HeaderBytes("ZQX"), HeaderBytes("ZQK", 2), std::string("ZQK")}) {
    try {
      f.ReadText(bad + gpr::Int32Bytes(0));
      FAIL();
    } catch (const EFLReadHeder& e) {
      EXPECT_STREQ(e.what(), "Ошибка заголовка файла .");
    }
  }
}

TEST(InterfacesText, DeepNestingAndHugeCountsAreRefusedOrBounded) {
  ReaderFixture f;
  std::vector<std::string> lines(100000, "object X:TGPForm");
  EXPECT_THROW(f.ReadText(TextDescription(1, lines)), EFLInterfacesCreat);
  EXPECT_EQ(f.factory.made.size(), static_cast<size_t>(kMaxInterfaceDepth));
  f.factory.made.clear();
  auto reader = f.ReadText(TextDescription(0x7FFFFFFF, {"object X:TGPForm", "end"}));
  EXPECT_EQ(reader->Widgets().size(), 1u);
}

TEST(InterfacesText, ReadsAFileAndTheCreateModeReadsNothing) {
  ReaderFixture f;
  const std::string path = ::testing::TempDir() + "/GPInterface.txt";
  {
    TFileStream out(path, fm::Create);
    out.WriteBytes(HeaderBytes("ZQX") + gpr::Int32Bytes(0));
  }
  try {
    TBaseInterfacesStream::Create({path, nullptr, fm::OpenRead}, f.Context(), f.header);
    FAIL();
  } catch (const EFLReadHeder& e) {
    EXPECT_EQ(std::string(e.what()), "Ошибка заголовка файла " + ::testing::TempDir() + "/GPInterface.");
  }
  TMemoryStream empty;
  TLevelHeader mine = TLevelHeader::Make("ABC", 5, "mine");
  auto reader = TBaseInterfacesStream::Create({{}, &empty, fm::Create}, f.Context(), mine);
  EXPECT_EQ(reader->Header().Signature(), "ABC");
  EXPECT_TRUE(reader->Widgets().empty());
}

// ---------------------------------------------------------------- record form

std::string Pair(const std::string& a, const std::string& b) { return gpr::LongStringBytes(a) + gpr::LongStringBytes(b); }

// A widget record of the demo classes: every property of the table in order.
std::string Record(const std::string& className, int32_t left, const std::string& name, const std::string& show,
                   const std::vector<std::string>& children = {}) {
  std::string s = gpr::LongStringBytes("x") + gpr::LongStringBytes("y") + gpr::LongStringBytes(className);
  s += Pair("Left", std::to_string(left)) + Pair("Cursor", "1") + Pair("Name", name) + Pair("Font", "") +
       Pair("Alignment", "gaCenter") + Pair("Speed", "0.5") + Pair("OnGPShow", show) + Pair("OnGPKeyDown", "");
  if (className == "TGPButton") s += Pair("Caption", "Ok");
  s += gpr::Int32Bytes(static_cast<int32_t>(children.size()));
  for (const std::string& c : children) s += c;
  return s;
}

std::string RecordDescription(const std::vector<std::string>& texts, const std::vector<std::string>& widgets) {
  std::string s = HeaderBytes() + gpr::Int32Bytes(static_cast<int32_t>(texts.size()));
  for (const std::string& t : texts) s += gpr::LongStringBytes(t);
  s += gpr::Int32Bytes(static_cast<int32_t>(widgets.size()));
  for (const std::string& w : widgets) s += w;
  return s;
}

class StateRecordingFactory : public DemoFactory {
 public:
  explicit StateRecordingFactory(TGPKernel& k) : kernel(k) {}
  reflect::Reflected* CreateWidget(const std::string& className, reflect::Reflected* parent) override {
    states.push_back(kernel.State());
    return DemoFactory::CreateWidget(className, parent);
  }
  TGPKernel& kernel;
  std::vector<int> states;
};

TEST(InterfacesRecords, WidgetsWithChildrenInTableOrder) {
  ReaderFixture f;
  StateRecordingFactory factory(*f.kernel.kernel);
  f.kernel.kernel->SetState(kStateFormsOverGame);
  const std::string bytes = RecordDescription(
      {"one", "two"}, {Record("TGPForm", 3, "Main", "On_Link_OptionPanel_Show",
                              {Record("TGPButton", 4, "Ok", "nothing"), Record("TGPButton", 5, "Cancel", "")})});
  TMemoryStream s(bytes);
  auto reader = TBaseInterfacesStream::CreateBinary({{}, &s, fm::OpenRead}, {f.kernel.kernel.get(), &f.main, &factory, nullptr}, f.header);
  EXPECT_EQ(reader->Strings(), (std::vector<std::string>{"one", "two"}));
  ASSERT_EQ(factory.made.size(), 3u);
  EXPECT_EQ(reader->Widgets().size(), 1u);
  DemoWidget& main = factory.At(0);
  auto& ok = static_cast<DemoButton&>(factory.At(1));
  EXPECT_EQ(main.Left, 3);
  EXPECT_EQ(main.Name, "Main");
  EXPECT_EQ(main.Cursor, 1);
  EXPECT_EQ(main.Alignment, DemoAlignment::gaCenter);
  EXPECT_DOUBLE_EQ(main.Speed, 0.5);
  EXPECT_TRUE(static_cast<bool>(main.OnGPShow));
  EXPECT_EQ(ok.parent, &main);
  EXPECT_EQ(ok.Caption, "Ok");
  EXPECT_FALSE(static_cast<bool>(ok.OnGPShow));
  EXPECT_EQ(factory.At(2).Name, "Cancel");
  EXPECT_EQ(factory.states, (std::vector<int>{kStateLoading, kStateLoading, kStateLoading}));
  EXPECT_EQ(f.kernel.kernel->State(), kStateFormsOverGame);
}

TEST(InterfacesRecords, FailuresRestoreTheKernelState) {
  ReaderFixture f;
  f.kernel.kernel->SetState(kStatePlay);
  const std::string whole = RecordDescription({}, {Record("TGPForm", 1, "A", "")});
  for (size_t cut : {whole.size() - 1, whole.size() - 9, size_t{140}}) {
    EXPECT_THROW(f.ReadRecords(whole.substr(0, cut)), EReadError) << cut;
    EXPECT_EQ(f.kernel.kernel->State(), kStatePlay);
  }
  try {
    f.ReadRecords(RecordDescription({}, {Record("TGPEdit", 1, "A", "")}));
    FAIL();
  } catch (const EFLInterfacesCreat& e) {
    EXPECT_STREQ(e.what(), "Неизвестный тип TGPEdit");
  }
  EXPECT_EQ(f.kernel.kernel->State(), kStatePlay);
  // Huge counts end with the data.
  EXPECT_THROW(f.ReadRecords(HeaderBytes() + gpr::Int32Bytes(0x7FFFFFFF)), EReadError);
  EXPECT_THROW(f.ReadRecords(HeaderBytes() + gpr::Int32Bytes(0) + gpr::Int32Bytes(0x7FFFFFFF)), EReadError);
}

}  // namespace
}  // namespace gp
