#include "framework/crash/viewer/crash_symbolizer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/crash.h"

namespace Vexa {
namespace {

__attribute__((noinline)) int KnownFunction(int x) { return x * 3 + 1; }

std::string Hex(uint64_t v) {
  char buf[24];
  platform::FixedText t(buf, sizeof buf);
  t.Hex(v, 8);
  return t.data();
}

TEST(CrashSymbolizer, RawFrameLinesGetDemangledNames) {
  const uintptr_t pc = reinterpret_cast<uintptr_t>(&KnownFunction) + 2;
  const std::string raw = "Exception: x\r\n\r\n" + Hex(pc) + "  " + Hex(0x10) + "  0001:00000002 prog\r\n" +
                          "DEADBEEF  00000000  0000:00000000 ?\r\n\r\nRIP:0\r\n";
  std::string out = SymbolizeReport(raw, getpid(), {{pc, 0x10}, {0xDEADBEEF, 0}});
  EXPECT_NE(out.find(Hex(0x10) + " " + Hex(pc) + " Vexa::(anonymous namespace)::KnownFunction(int)+2\r\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("DEADBEEF  00000000  0000:00000000 ?\r\n"), std::string::npos) << out;
  EXPECT_EQ(KnownFunction(1), 4);
}

TEST(CrashSymbolizer, FrameArguments) {
  CrashFrame f;
  EXPECT_TRUE(ParseCrashFrame("7F00AB:10", &f));
  EXPECT_EQ(f.pc, 0x7F00ABu);
  EXPECT_EQ(f.fp, 0x10u);
  for (const char* bad : {"", ":", "12", "12:", ":12", "zz:1", "1:2x"}) EXPECT_FALSE(ParseCrashFrame(bad, &f)) << bad;
}

}  // namespace
}  // namespace Vexa
