// Interface descriptions in text and record form, read into the engine's widgets on a kernel
// without devices, with events bound to a main window's handlers. The first input byte's top bit
// chooses the form.
#include <memory>

#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "engine/interface/interfaces_stream.h"
#include "engine/kernel/kernel.h"
#include "engine/widgets/widget_factory.h"
#include "fuzz/engine_common/input.h"
#include "tools/gpr/archive_writer.h"

namespace {

class MainWindow : public gp::reflect::Reflected {
 public:
  static const gp::reflect::ClassInfo& StaticClass() {
    static const gp::reflect::ClassInfo info =
        gp::reflect::ClassBuilder<MainWindow>("TDlg_Glendrix")
            .Method("On_Link_Show", [](MainWindow&, gp::reflect::Reflected*, const gp::reflect::EventArgs&) {})
            .Build();
    return info;
  }
  const gp::reflect::ClassInfo& Class() const override { return StaticClass(); }
};

std::string Header() {
  const gp::TLevelHeader h = gp::TLevelHeader::Make("ZQK", 1, "GPInterface");
  return std::string(h.bytes.begin(), h.bytes.end());
}

std::string TextFixture() {
  std::string s = Header() + gpr::Int32Bytes(2);
  for (const char* line : {"object A:TGPForm", "Name=Main", "Left=10", "Alignment=gaCenter", "OnGPShow=On_Link_Show",
                           "object B:TGPButton", "Caption='&Ok'", "Enabled=False", "end", "object G:TGPCustomGrid",
                           "ColCount=3", "RowCount=2", "end", "end", "object S:TGPSlideShow", "Interval=2", "end"}) {
    s += std::string(line) + "\r\n";
  }
  return s;
}

std::string RecordFixture() {
  std::string s = Header() + gpr::Int32Bytes(1) + gpr::LongStringBytes("text") + gpr::Int32Bytes(1);
  s += gpr::LongStringBytes("") + gpr::LongStringBytes("") + gpr::LongStringBytes("TGPEdit");
  for (int i = 0; i < 6; ++i) s += gpr::LongStringBytes("Left") + gpr::LongStringBytes("12");
  s += gpr::Int32Bytes(0);
  return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string textFixture = TextFixture();
  static const std::string recordFixture = RecordFixture();
  if (size < 1) return 0;
  const bool records = (data[0] & 0x80) != 0;
  gp::TKernelDevices devices;
  devices.startTimerThread = false;
  auto kernel = std::make_unique<gp::TGPKernel>(devices);
  MainWindow main;
  gp::TWidgetFactory factory(*kernel);
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 1, "");
  gp::TMemoryStream stream(fuzzing::Input(data + 1, size - 1, records ? recordFixture : textFixture));
  try {
    const gp::TBaseInterfacesStream::Context context{kernel.get(), &main, &factory, nullptr};
    if (records) {
      gp::TBaseInterfacesStream::CreateBinary({{}, &stream, gp::fm::OpenRead}, context, header);
    } else {
      gp::TBaseInterfacesStream::Create({{}, &stream, gp::fm::OpenRead}, context, header);
    }
    // Whatever was made must show, draw and hide.
    for (int i = 0; i < kernel->GetChildCount(); ++i) {
      gp::TGPStructure* widget = kernel->GetChild(i);
      widget->Click(nullptr, 0);
      widget->Draw();
      widget->Hide();
    }
  } catch (const gp::Exception&) {
  }
  return 0;
}
