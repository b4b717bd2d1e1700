#include "engine/script/code.h"

#include <array>

#include "engine/kernel/kernel.h"
#include "engine/kernel/world.h"
#include "engine/script/script_errors.h"

namespace gp {
namespace {

THandle<TGPStructure>& InterpreterKernelHandle() {
  static THandle<TGPStructure> kernel;
  return kernel;
}

}  // namespace

std::string ScriptSectionName(int index) {
  static const std::array<const char*, kScriptSections> names = {
      "VAR",          "ONCREATE",          "ONMOVEENTER",      "ONMOVEEXIT", "ONROTATELEFT",
      "ONROTATERIGHT", "ONENLARGEVELOCITY", "ONREDUCEVELOCITY", "ONCARRION",  "ONVISIBLE",
      "ONCOLLISION",  "ONBIRTH",           "ONMODIFICATION"};
  return index >= 1 && index <= kScriptSections ? names[static_cast<size_t>(index - 1)] : std::string();
}

TGPCode::TGPCode(TGPStructure* object, TGPKernel* kernel) : object_(object) {
  if (object != nullptr) {
    const int type = ScriptTypeByName(object->Class().name);
    TVariable& self = variables_.Add("SELF", type < 0 ? kScriptNoType : type);
    self.value = object;
  }
  if (kernel != nullptr) {
    variables_.Add("KERNEL", kScriptNoType).value = kernel;
    TGPStructure* nation = object != nullptr ? object->GetContainer() : nullptr;
    variables_.Add("MYNATION", kScriptNoType).value = dynamic_cast<INation*>(nation) != nullptr ? nation : nullptr;
    IGameMap* map = kernel->Map();
    variables_.Add("MAP", kScriptNoType).value = map != nullptr ? &map->AsStructure() : nullptr;
  }
}

TGPKernel* TGPCode::InterpreterKernel() { return dynamic_cast<TGPKernel*>(InterpreterKernelHandle().Get()); }
void TGPCode::ForgetInterpreterKernel() { InterpreterKernelHandle().Reset(); }

void TGPCode::TakeKernelFrom(const TVariable& v) {
  if (InterpreterKernel() != nullptr) return;
  TGPStructure* object = v.value.Get();
  if (object == nullptr) return;
  TGPStructure* kernel = dynamic_cast<TGPKernel*>(object) != nullptr ? object : object->Kernel();
  InterpreterKernelHandle() = kernel;
}

const TGPCodeLine* TGPCode::FindSection(const std::string& name) const {
  for (const auto& [sectionName, line] : sections_) {
    if (sectionName == name) return line.get();
  }
  return nullptr;
}

void TGPCode::RunInit() {
  if (initialised_) return;
  initialised_ = true;
  RunSection("VAR");
  RunSection("ONCREATE");
}

void TGPCode::RunSection(const std::string& name) {
  const TGPCodeLine* found = FindSection(name);
  if (found == nullptr) return;
  TGPCodeLine line = *found;  // its own counter; the words stay even if the script is reloaded
  line.Rewind();
  try {
    while (!line.AtEnd()) Execute(line);
  } catch (const EScriptError& e) {
    Report(name + ": " + e.what());
  }
}

void TGPCode::Report(const std::string& text) {
  lastError_ = text;
  TGPKernel* kernel = InterpreterKernel();
  if (kernel == nullptr && object_.Get() != nullptr) kernel = object_.Get()->Kernel();
  if (kernel != nullptr) kernel->LogEvent("TGPCode", text);
}

}  // namespace gp
