#pragma once
// A game object's compiled script ("_CPC"): up to 13 named sections of code words, run on the
// object's events, and the variables they use. The interpreter creates and drives phantoms and
// game objects and posts sounds through the interpreter's kernel, which the first binding or
// sound instruction takes from the object it names and which reads as gone once that kernel is
// freed; instructions that need it are skipped while there is none.
//
// File: "_CPC", a section count (int32), then per section its name index 1..13 (int32), its word
// count L (int32) and L code words. Damaged files raise EScriptError: "TGPCode.LoadFromFile
// (Signature - Erroe)" for a wrong signature (no sections are kept), texts of the same form for a
// bad count, section index or size (the sections read before stay).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/script/code_line.h"
#include "engine/script/variables.h"

namespace gp {

class TGPKernel;
class TStream;

inline constexpr int kScriptSections = 13;
// "VAR", "ONCREATE", ... "ONMODIFICATION" for indexes 1..13; empty outside.
std::string ScriptSectionName(int index);

class TGPCode {
 public:
  // Predefined variables: "SELF" (the object) when an object is given; "KERNEL", "MYNATION" (the
  // object's nation) and "MAP" when a kernel is given.
  TGPCode(TGPStructure* object, TGPKernel* kernel);

  // Frees every section, then reads the script: from the kernel's game archive ("Code_Unit",
  // the item named like the path's file name less the four characters from its first ".") when
  // it has one, else from the file at `path`. A missing item or file loads nothing.
  void LoadScript(TGPKernel* kernel, const std::string& path);
  // Frees every section and reads a script from the stream's position.
  void LoadFrom(TStream& stream);

  // "VAR", then "ONCREATE", once for the life of the script (loading again does not repeat it).
  void RunInit();
  bool Initialised() const { return initialised_; }
  // The section of that name; nullptr when the script has none.
  const TGPCodeLine* FindSection(const std::string& name) const;
  int SectionCount() const { return static_cast<int>(sections_.size()); }
  // Interprets the section from its first word; nothing for an absent section. Code that runs
  // past the section's end stops the section: the error text is kept (LastError) and logged
  // through the interpreter's kernel. Other failures ("Repeated name", a variable index outside
  // the list) propagate.
  void RunSection(const std::string& name);
  const std::string& LastError() const { return lastError_; }

  TVariableList& Variables() { return variables_; }
  TGPStructure* Object() const { return object_.Get(); }

  // The interpreter's kernel (shared by every script); nullptr when none was taken yet or it
  // has been freed.
  static TGPKernel* InterpreterKernel();
  static void ForgetInterpreterKernel();

 private:
  void Execute(TGPCodeLine& line);
  void PhantomInstruction(TGPCodeLine& line, int32_t form);
  void ObjectInstruction(TGPCodeLine& line, int32_t form);
  int64_t Operand(TGPCodeLine& line);
  TVariable& Var(int32_t index) { return variables_.Get(index); }
  // Takes the interpreter's kernel from the variable's object when there is none yet.
  void TakeKernelFrom(const TVariable& v);
  // V's phantom: reset when `resetExisting` and it exists, else taken for V's owner from the pool.
  TGPStructure* PhantomOf(TVariable& v, bool resetExisting);
  void Report(const std::string& text);

  std::vector<std::pair<std::string, std::shared_ptr<TGPCodeLine>>> sections_;
  TVariableList variables_;
  THandle<TGPStructure> object_;
  bool initialised_ = false;
  std::string lastError_;
};

}  // namespace gp
