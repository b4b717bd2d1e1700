#include "engine/objects/object_classes.h"

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/general_object.h"
#include "engine/util/errors.h"

namespace gp {
namespace {

// The kernel's archives when it has any, else the installed source (nullptr: the resource folder).
const AnimationSource* SourceOf(const TGPKernel* kernel, AnimationSource& scratch) {
  if (kernel != nullptr && (kernel->gameArchive != nullptr || kernel->LevelArchive(0) != nullptr)) {
    scratch = kernel->ArchiveSource();
    return &scratch;
  }
  return ObjectClasses().archives;
}

TObjectClassSource MakeDefaults() {
  TObjectClassSource s;
  s.objectAnimations = [](TGPKernel* kernel, int classId) {
    AnimationSource scratch;
    return GlobalAnimationLists().FindObjectAnimations(SourceOf(kernel, scratch), classId);
  };
  s.elementAnimation = [](TGPKernel* kernel, int classId) {
    AnimationSource scratch;
    return GlobalAnimationLists().FindElementAnimation(SourceOf(kernel, scratch), classId);
  };
  s.cursor = [](TGPKernel* kernel, int classId) {
    AnimationSource scratch;
    return GlobalAnimationLists().FindCursor(SourceOf(kernel, scratch), classId);
  };
  s.effect = [](TGPKernel* kernel, int classId) {
    AnimationSource scratch;
    return GlobalAnimationLists().FindEffect(SourceOf(kernel, scratch), classId);
  };
  s.loadGeneral = [](TGPKernel* kernel, int classId) { return LoadGeneralDescription(kernel, classId); };
  return s;
}

TObjectClassSource& Source() {
  static TObjectClassSource source = MakeDefaults();
  return source;
}

}  // namespace

TObjectClassSource& ObjectClasses() { return Source(); }
void ResetObjectClasses() { Source() = MakeDefaults(); }

TObjectTuning& ObjectTuning() {
  static TObjectTuning tuning;
  return tuning;
}

double SuperSpeedup(int difficulty) {
  if (difficulty < 1 || difficulty > 3) {
    throw ERangeError("Range check error: difficulty " + std::to_string(difficulty) + " is outside 1..3");
  }
  return ObjectTuning().superSpeedup[static_cast<size_t>(difficulty - 1)];
}

double SpinDivisor(int difficulty) {
  static constexpr std::array<double, 3> kDivisors{1.3, 1.6, 2.0};
  if (difficulty < 1 || difficulty > 3) {
    throw ERangeError("Range check error: difficulty " + std::to_string(difficulty) + " is outside 1..3");
  }
  return kDivisors[static_cast<size_t>(difficulty - 1)];
}

int GameDifficulty(const TGPKernel* kernel) {
  if (kernel == nullptr) return 1;
  TGPField* field = const_cast<TGPKernel*>(kernel)->Variables().refs.fd_Difficulty;
  if (field == nullptr) return 1;
  return VariantToInt(field->GetValue());
}

}  // namespace gp
