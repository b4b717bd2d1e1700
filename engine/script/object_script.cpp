#include "engine/script/object_script.h"

#include <memory>

#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/script/script_errors.h"

namespace gp {

std::string ScriptSectionName(TScriptSection section) { return ScriptSectionName(static_cast<int>(section) + 1); }

TObjectScript::TObjectScript(TGPObject& object, TGPKernel* kernel, const std::string& path)
    : kernel_(kernel), code_(&object, kernel) {
  Load(path);
}

void TObjectScript::Load(const std::string& path) {
  try {
    code_.LoadScript(kernel_, path);
  } catch (const EScriptError& e) {
    if (kernel_ != nullptr) kernel_->LogEvent("TGPCode", e.what());
  }
  code_.RunInit();
}

void TObjectScript::Reload(const std::string& path) { Load(path); }

bool TObjectScript::HasSection(TScriptSection section) const {
  return code_.FindSection(ScriptSectionName(section)) != nullptr;
}

void TObjectScript::RunSection(TScriptSection section) { code_.RunSection(ScriptSectionName(section)); }

void InstallScripts() {
  ObjectClasses().makeScript = [](TGPObject& object, TGPKernel* kernel, const std::string& path) {
    return std::make_unique<TObjectScript>(object, kernel, path);
  };
}

}  // namespace gp
