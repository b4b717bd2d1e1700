// Archive header, directories, collections, item readers and data-stream records.
#include "engine/data/bitmap.h"
#include "engine/data/data_stream.h"
#include "engine/data/resource.h"
#include "fuzz/engine_common/input.h"
#include "tools/gpr/archive_writer.h"

namespace {
std::string Fixture() {
  gpr::ArchiveWriter w;
  w.Add("Strings", "Hello", gpr::LongStringBytes("world"));
  w.Add("Strings", "Lines", gpr::LongStringBytes("a\r\nb"));
  w.Add("Default", "TLC", gpr::Int32Bytes(22));
  gp::TMemoryStream ds;
  {
    gp::TDataStream d(ds, gp::GameDataSignature(), gp::fm::Create);
    gp::TRecordHead h;
    h.dataSize = 4;
    h.checkFlag = 1;
    d.WriteRecord("abcd", h);
  }
  w.Add("Cfg", "DataStream", ds.Bytes());
  return w.Build();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string fixture = Fixture();
  std::string bytes = fuzzing::Input(data, size, fixture);
  gp::TGPResource archive(std::make_unique<gp::TMemoryStream>(bytes));
  archive.ReadString("Strings", "Hello");
  archive.ReadInteger("Default", "TLC");
  if (archive.SeekItem("Strings", "Lines")) {
    std::vector<std::string> lines;
    gp::ReadStringListText(archive, lines);
  }
  std::unique_ptr<gp::TGPBitmap> picture;
  archive.ReadBitmap("Strings", "Hello", picture);
  if (archive.SeekPath("Cfg.DataStream")) {
    gp::TDataStream d("", &archive, gp::GameDataSignature(), gp::fm::OpenRead);
    gp::TRecordHead h;
    char buffer[64];
    while (d.ReadHead(h) >= 0 && d.ReadData(buffer, sizeof buffer) >= 0) {
    }
  }
  for (int32_t i = 0; i < archive.Root().Count() && i < 16; ++i) archive.GetCollection(archive.Root().Item(i).name);
  return 0;
}
