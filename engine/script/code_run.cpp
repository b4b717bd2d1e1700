// The instruction set: declarations (1111), phantom instructions (6 n) and game-object
// instructions (7 n). Any other opcode, and any other form, does nothing.
#include "engine/core/sprite.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/script/code.h"

namespace gp {
namespace {

constexpr int32_t kDeclare = 1111;
constexpr int32_t kPhantomOp = 6;
constexpr int32_t kObjectOp = 7;

}  // namespace

void TGPCode::Execute(TGPCodeLine& line) {
  switch (line.Next()) {
    case kDeclare: {
      const std::string name = line.ReadString();
      const int32_t type = line.Next();
      variables_.Add(name, type);
      return;
    }
    case kPhantomOp:
      PhantomInstruction(line, line.Next());
      return;
    case kObjectOp:
      ObjectInstruction(line, line.Next());
      return;
    default:
      return;
  }
}

int64_t TGPCode::Operand(TGPCodeLine& line) {
  const int32_t w = line.Next();
  if (w == -1) return line.Next();
  TVariable& v = Var(w);
  v.propertyName = line.ReadString();
  return v.AsInteger();
}

TGPStructure* TGPCode::PhantomOf(TVariable& v, bool resetExisting) {
  if (TGPStructure* phantom = v.value.Get()) {
    if (resetExisting) phantom->Reset();
    return phantom;
  }
  TGPKernel* kernel = InterpreterKernel();
  TGPStructure* owner = v.owner.Get();
  if (kernel == nullptr || owner == nullptr) return nullptr;  // nothing to take it from or for
  TGPStructure* phantom = kernel->NewObject(kPoolPhantom, owner, v.classId);
  v.value = phantom;
  return phantom;
}

void TGPCode::PhantomInstruction(TGPCodeLine& line, int32_t form) {
  switch (form) {
    case 1: {  // binding: V, Vo, class id
      TVariable& v = Var(line.Next());
      TVariable& from = Var(line.Next());
      v.classId = line.Next();
      v.owner = from.value;
      TakeKernelFrom(from);
      return;
    }
    case 2: {  // parameter: V, code, value
      TVariable& v = Var(line.Next());
      const int64_t code = Operand(line);
      const int64_t value = Operand(line);
      if (TGPStructure* phantom = PhantomOf(v, true)) {
        phantom->SetVibration(static_cast<int>(code), static_cast<int32_t>(value));
      }
      return;
    }
    case 3: {  // attach: V, Vt, mode
      TVariable& v = Var(line.Next());
      const int32_t targetIndex = line.Next();
      const int32_t mode = line.Next();
      if (targetIndex == -1) return;  // no target named
      TGPStructure* target = Var(targetIndex).value.Get();
      auto* phantom = dynamic_cast<TGPSprite*>(PhantomOf(v, false));
      if (phantom != nullptr && target != nullptr) phantom->AttachTo(target, mode);
      return;
    }
    default:
      return;
  }
}

void TGPCode::ObjectInstruction(TGPCodeLine& line, int32_t form) {
  switch (form) {
    case 1: {  // binding: V, -1, Vo, class id; or V, Vp, property name, class id
      TVariable& v = Var(line.Next());
      const int32_t w = line.Next();
      if (w == -1) {
        TVariable& from = Var(line.Next());
        v.classId = line.Next();
        v.owner = from.value;
        TakeKernelFrom(from);
      } else {
        TVariable& through = Var(w);
        through.propertyName = line.ReadString();
        v.classId = line.Next();
        // The owner is the object that Vp's property leads to, else Vp's own object.
        TGPStructure* owner = through.value.Get();
        if (owner != nullptr) {
          const reflect::PropertyInfo* prop = owner->Class().FindProperty(through.propertyName);
          if (prop != nullptr && prop->kind == reflect::TypeKind::Class) {
            if (auto* nested = dynamic_cast<TGPStructure*>(reflect::GetObjectProp(*owner, *prop))) owner = nested;
          }
        }
        v.owner = owner;
        TakeKernelFrom(through);
      }
      return;
    }
    case 2: {  // create: V, code, value
      TVariable& v = Var(line.Next());
      const int64_t code = Operand(line);
      const int64_t value = Operand(line);
      TGPKernel* kernel = InterpreterKernel();
      TGPStructure* owner = v.owner.Get();
      if (kernel == nullptr || owner == nullptr) return;
      if (TGPStructure* made = kernel->NewObject(kPoolObject, owner, v.classId)) {
        made->SetVibration(static_cast<int>(code), static_cast<int32_t>(value));
      }
      return;
    }
    case 3: {  // splinter: V, rounds, class a, class b
      TVariable& v = Var(line.Next());
      const int64_t rounds = Operand(line);
      const int64_t a = Operand(line);
      const int64_t b = Operand(line);
      if (auto* object = dynamic_cast<TGPObject*>(v.value.Get())) {
        object->Splinter(object, static_cast<int>(rounds), {static_cast<int>(a), static_cast<int>(b)});
      }
      return;
    }
    case 5: {  // sound: V, sound, p, q
      TVariable& v = Var(line.Next());
      const int64_t sound = Operand(line);
      const int64_t p = Operand(line);
      const int64_t q = Operand(line);
      TakeKernelFrom(v);
      TGPKernel* kernel = InterpreterKernel();
      auto* source = dynamic_cast<TGPSprite*>(v.value.Get());
      if (kernel == nullptr || source == nullptr) return;
      kernel->CommandLine().PostSound(static_cast<int32_t>(sound & 0xFFFF), source, static_cast<int32_t>(q),
                                      static_cast<int32_t>(p), 1, source->GetY() + source->PatternHeight() / 2,
                                      source->GetX() + source->PatternWidth() / 2);
      return;
    }
    default:
      return;
  }
}

}  // namespace gp
