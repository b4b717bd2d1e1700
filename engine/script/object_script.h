#pragma once
// A game object's script behind IObjectScript: made by ObjectClasses().makeScript once
// InstallScripts has run. Its answers always come from the sections loaded last, so a script
// loaded again (the object's class applied again) is never left dangling or disabled.
#include <string>

#include "engine/objects/object_classes.h"
#include "engine/script/code.h"

namespace gp {

class TObjectScript : public IObjectScript {
 public:
  // Loads the script and runs "VAR" and "ONCREATE". A damaged script is logged through the
  // kernel ("TGPCode") and leaves the object without sections.
  TObjectScript(TGPObject& object, TGPKernel* kernel, const std::string& path);

  bool HasSection(TScriptSection section) const override;
  void RunSection(TScriptSection section) override;
  void Reload(const std::string& path) override;

  TGPCode& Code() { return code_; }

 private:
  void Load(const std::string& path);
  TGPKernel* kernel_;
  TGPCode code_;
};

// The section name of a section handle.
std::string ScriptSectionName(TScriptSection section);

// Makes game objects run their compiled scripts (ObjectClasses().makeScript).
void InstallScripts();

}  // namespace gp
