#pragma once
// Script variables: the predefined object references (SELF, KERNEL, MYNATION, MAP) and those a
// script declares, in declaration order (code words refer to them by index).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/structure.h"

namespace gp {

// Type numbers 1..7: "INTEGER", "REAL", "STRING", "BOOLEAN", "CHAR", "TGPPHANTOM", "TGPOBJECT".
enum TScriptType : int {
  kScriptNoType = 0, kScriptInteger = 1, kScriptReal, kScriptString, kScriptBoolean, kScriptChar,
  kScriptPhantom, kScriptObject
};
// The number of a type name (case-insensitive); -1 when absent.
int ScriptTypeByName(const std::string& name);

struct TVariable {
  std::string name;
  std::string propertyName;  // set by operands that read a property
  int type = kScriptNoType;
  int classId = 0;
  THandle<TGPStructure> value;  // the object; reads as gone once it is pooled or freed
  THandle<TGPStructure> owner;
  int size = 0;  // 4 for integers, 8 for reals, 1 for booleans
  // Data variables start without a value.
  bool hasData = false;
  int64_t integer = 0;
  double real = 0;
  bool boolean = false;

  // The value as an operand reads it: integers as they are, reals rounded, booleans -1 or 0,
  // object variables the named published ordinal property of their object (0 without one).
  int64_t AsInteger() const;
};

class TVariableList {
 public:
  // EAbort "Repeated name" when the name exists (names compare case-sensitively).
  TVariable& Add(const std::string& name, int type);
  TVariable& Get(int index);  // EListError "List index out of bounds (%d)"
  TVariable* Find(const std::string& name);
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::unique_ptr<TVariable>> items_;
};

}  // namespace gp
