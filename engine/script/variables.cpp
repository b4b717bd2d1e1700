#include "engine/script/variables.h"

#include <array>

#include "engine/script/script_errors.h"
#include "engine/util/geometry.h"

namespace gp {

int ScriptTypeByName(const std::string& name) {
  static const std::array<const char*, 7> names = {"INTEGER", "REAL",       "STRING",   "BOOLEAN",
                                                   "CHAR",    "TGPPHANTOM", "TGPOBJECT"};
  for (size_t i = 0; i < names.size(); ++i) {
    if (reflect::SameIdentifier(name, names[i])) return static_cast<int>(i) + 1;
  }
  return -1;
}

int64_t TVariable::AsInteger() const {
  switch (type) {
    case kScriptInteger: return hasData ? integer : 0;
    case kScriptReal: return hasData ? RoundEven(real) : 0;
    case kScriptBoolean: return hasData && boolean ? -1 : 0;
    default: break;
  }
  TGPStructure* object = value.Get();
  if (object == nullptr || propertyName.empty()) return 0;
  const reflect::PropertyInfo* prop = object->Class().FindProperty(propertyName);
  if (prop == nullptr || !prop->IsOrdinal()) return 0;
  return reflect::GetOrdProp(*object, *prop);
}

TVariable& TVariableList::Add(const std::string& name, int type) {
  if (Find(name) != nullptr) throw EAbort("Repeated name");
  auto v = std::make_unique<TVariable>();
  v->name = name;
  v->type = type;
  v->size = type == kScriptInteger ? 4 : type == kScriptReal ? 8 : type == kScriptBoolean ? 1 : 0;
  items_.push_back(std::move(v));
  return *items_.back();
}

TVariable& TVariableList::Get(int index) {
  CheckListIndex(index, Count());
  return *items_[static_cast<size_t>(index)];
}

TVariable* TVariableList::Find(const std::string& name) {
  for (auto& v : items_) {
    if (v->name == name) return v.get();
  }
  return nullptr;
}

}  // namespace gp
