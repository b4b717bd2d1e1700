#include "engine/data/animation.h"

#include "engine/data/resource.h"
#include "engine/reflect/component_stream.h"
#include "engine/util/constants.h"
#include "engine/util/list.h"

namespace gp {

using reflect::ClassBuilder;
using reflect::ClassInfo;

const ClassInfo& TOneSlide::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<TOneSlide>("TOneSlide", &TComponent::StaticClass())
          .Field("IDName", &TOneSlide::IDName)
          .Field("IDCondition", &TOneSlide::IDCondition)
          .Field("IDSlide", &TOneSlide::IDSlide)
          .Field("IDWav", &TOneSlide::IDWav)
          .Field("PatternWidth", &TOneSlide::PatternWidth)
          .Field("PatternHeight", &TOneSlide::PatternHeight)
          .Field("LinesWidth", &TOneSlide::LinesWidth)
          .Field("LinesHeight", &TOneSlide::LinesHeight)
          .Field("BaseLeft", &TOneSlide::BaseLeft)
          .Field("BaseTop", &TOneSlide::BaseTop)
          .Field("BaseRight", &TOneSlide::BaseRight)
          .Field("BaseBottom", &TOneSlide::BaseBottom)
          .Field("WTicksPerChange", &TOneSlide::WTicksPerChange)
          .Field("HTicksPerChange", &TOneSlide::HTicksPerChange)
          .Enum("StyleWTicks", &TOneSlide::StyleWTicks, {"sw_No"})
          .Enum("StyleHTicks", &TOneSlide::StyleHTicks, {"sh_Satdart", "sh_RandomAnimation"})
          .Field("Cursor", &TOneSlide::Cursor)
          .Field("Velocity", &TOneSlide::Velocity)
          .Field("Ord_Default", &TOneSlide::Ord_Default)
          .Field("Type_Ord_Default", &TOneSlide::Type_Ord_Default)
          .Enum("StyleAniSprite", &TOneSlide::StyleAniSprite, {"swNo", "swDirection", "swSize", "swAll", "swOnce"})
          .Field("IncSize", &TOneSlide::IncSize)
          .Field("IncSizeH", &TOneSlide::IncSizeH)
          .Field("DefaultAniSprite", &TOneSlide::DefaultAniSprite)
          .Field("AnimationSprite", &TOneSlide::AnimationSprite)
          .Field("fiInteger", &TOneSlide::fiInteger)
          .Build();
  return info;
}

const ClassInfo& TOneCursor::StaticClass() {
  static const ClassInfo info = ClassBuilder<TOneCursor>("TOneCursor", &TComponent::StaticClass())
                                    .Field("IDName", &TOneCursor::IDName)
                                    .Field("IDClasse", &TOneCursor::IDClasse)
                                    .Field("IDWav", &TOneCursor::IDWav)
                                    .Field("PatternHeight", &TOneCursor::PatternHeight)
                                    .Field("PatternWidth", &TOneCursor::PatternWidth)
                                    .Field("LinesHeight", &TOneCursor::LinesHeight)
                                    .Field("LinesWidth", &TOneCursor::LinesWidth)
                                    .Field("HTicksPerChange", &TOneCursor::HTicksPerChange)
                                    .Field("WTicksPerChange", &TOneCursor::WTicksPerChange)
                                    .Field("TimeLifes", &TOneCursor::TimeLifes)
                                    .Field("RetIDName", &TOneCursor::RetIDName)
                                    .Field("OffsetX", &TOneCursor::OffsetX)
                                    .Field("OffsetY", &TOneCursor::OffsetY)
                                    .Field("fiInteger", &TOneCursor::fiInteger)
                                    .Build();
  return info;
}

const ClassInfo& TOneEffects::StaticClass() {
  static const ClassInfo info =
      ClassBuilder<TOneEffects>("TOneEffects", &TComponent::StaticClass())
          .Field("IDName", &TOneEffects::IDName)
          .Field("IDClasse", &TOneEffects::IDClasse)
          .Field("IDWav", &TOneEffects::IDWav)
          .Field("PatternHeight", &TOneEffects::PatternHeight)
          .Field("PatternWidth", &TOneEffects::PatternWidth)
          .Field("LinesHeight", &TOneEffects::LinesHeight)
          .Field("LinesWidth", &TOneEffects::LinesWidth)
          .Field("HTicksPerChange", &TOneEffects::HTicksPerChange)
          .Field("WTicksPerChange", &TOneEffects::WTicksPerChange)
          .Field("TimeLifes", &TOneEffects::TimeLifes)
          .Field("RetIDName", &TOneEffects::RetIDName)
          .Field("VisibleForCursor", &TOneEffects::VisibleForCursor)
          .Field("fiReal", &TOneEffects::fiReal)
          .Field("fiInteger", &TOneEffects::fiInteger)
          .Field("SystemCoordinate", &TOneEffects::SystemCoordinate)
          .Enum("StyleImposition", &TOneEffects::StyleImposition, {"siNo", "siScaling", "siStandart", "siOffset"})
          .Field("OffX", &TOneEffects::OffX)
          .Field("OffY", &TOneEffects::OffY)
          .Field("Direction", &TOneEffects::Direction)
          .Build();
  return info;
}

const ClassInfo& TLineFont::StaticClass() {
  static const ClassInfo info = ClassBuilder<TLineFont>("TLineFont", &TOneEffects::StaticClass())
                                    .Field("IDCondition", &TLineFont::IDCondition)
                                    .Field("FlagAnimation", &TLineFont::FlagAnimation)
                                    .Build();
  return info;
}

const ClassInfo& TOneInterface::StaticClass() {
  static const ClassInfo info = ClassBuilder<TOneInterface>("TOneInterface", &TOneEffects::StaticClass())
                                    .Field("Left", &TOneInterface::Left)
                                    .Field("Top", &TOneInterface::Top)
                                    .Field("Position", &TOneInterface::Position)
                                    .Build();
  return info;
}

void RegisterAnimationClasses() {
  for (const ClassInfo* info : {&reflect::TComponent::StaticClass(), &TOneSlide::StaticClass(),
                                &TOneCursor::StaticClass(), &TOneEffects::StaticClass(), &TLineFont::StaticClass(),
                                &TOneInterface::StaticClass()})
    reflect::RegisterClass(*info);
}

namespace {

// The stream a description is read from: the archive positioned at the item, or an own file.
struct DescriptionSource {
  TStream* stream = nullptr;
  std::unique_ptr<TFileStream> file;
};

bool OpenDescription(const AnimationSource* source, TGPResource* archive, const std::string& collection,
                     const std::string& name, const char* extension, bool byPath, DescriptionSource& out) {
  if (name.empty()) return false;
  if (source) {
    if (!archive) return false;
    bool found = byPath ? archive->SeekPath(collection + "." + name) : archive->SeekItem(collection, name);
    if (!found) return false;
    out.stream = archive;
    return true;
  }
  auto path = ResourceFilePath(Folders().resource, name, extension);
  if (!path) return false;
  try {
    out.file = std::make_unique<TFileStream>(*path, fm::OpenRead | fm::ShareDenyWrite);
  } catch (const EFOpenError&) {
    return false;
  }
  out.stream = out.file.get();
  return true;
}

// Effects, cursors and panels: any failure gives nothing.
template <typename T>
T* LoadSingle(std::vector<std::unique_ptr<T>>& list, const AnimationSource* source, TGPResource* archive,
              const std::string& collection, const std::string& name, const char* extension, bool byPath) {
  DescriptionSource from;
  if (!OpenDescription(source, archive, collection, name, extension, byPath, from)) return nullptr;
  auto description = std::make_unique<T>();
  try {
    reflect::ReadComponent(*from.stream, *description);
  } catch (const std::exception&) {
    return nullptr;
  }
  list.push_back(std::move(description));
  return list.back().get();
}

template <typename T>
T* FindById(std::vector<std::unique_ptr<T>>& list, int32_t classId) {
  for (auto& d : list) {
    if (d->IDName == classId) return d.get();
  }
  return nullptr;
}

}  // namespace

TStructureSlide* AnimationLists::FindObjectAnimations(const AnimationSource* source, int32_t classId) {
  if (classId < 1 || classId > 166) return nullptr;
  for (auto& entry : objects_) {
    if (entry->classId == classId) return entry.get();
  }
  DescriptionSource from;
  if (!OpenDescription(source, source ? source->levelArchive : nullptr, "Classes_Unit",
                       ClassName(classLists->units, classId), ".ss", false, from))
    return nullptr;
  auto entry = std::make_unique<TStructureSlide>();
  entry->classId = classId;
  for (TOneSlide& slide : entry->slides) reflect::ReadComponent(*from.stream, slide);
  entry->loaded = true;
  objects_.push_back(std::move(entry));
  return objects_.back().get();
}

TElementSlide* AnimationLists::FindElementAnimation(const AnimationSource* source, int32_t classId) {
  if (classId < 1 || classId > 17) return nullptr;
  for (auto& entry : elements_) {
    if (entry->classId == classId) return entry.get();
  }
  DescriptionSource from;
  if (!OpenDescription(source, source ? source->levelArchive : nullptr, "Classes_MapElement",
                       ClassName(classLists->elements, classId), ".se", false, from))
    return nullptr;
  auto entry = std::make_unique<TElementSlide>();
  entry->classId = classId;
  reflect::ReadComponent(*from.stream, entry->slide);
  entry->loaded = true;
  elements_.push_back(std::move(entry));
  return elements_.back().get();
}

TOneCursor* AnimationLists::FindCursor(const AnimationSource* source, int32_t classId) {
  if (TOneCursor* found = FindById(cursors_, classId)) return found;
  if (classId < 1 || classId > 20) return nullptr;
  return LoadSingle(cursors_, source, source ? source->gameArchive : nullptr, "Cursors",
                    ClassName(classLists->cursors, classId), ".cr", true);
}

TOneEffects* AnimationLists::FindEffect(const AnimationSource* source, int32_t classId) {
  if (TOneEffects* found = FindById(effects_, classId)) return found;
  if (classId < 1 || classId > 35) return nullptr;
  return LoadSingle(effects_, source, source ? source->levelArchive : nullptr, "Classes_Effects",
                    ClassName(classLists->effects, classId), ".ef", false);
}

TOneInterface* AnimationLists::FindInterfacePanel(const AnimationSource* source, int32_t classId) {
  if (TOneInterface* found = FindById(interfaces_, classId)) return found;
  if (classId < 1 || classId > 120) return nullptr;
  return LoadSingle(interfaces_, source, source ? source->levelArchive : nullptr, "Classes_Interface",
                    ClassName(classLists->interfaces, classId), ".si", false);
}

void AnimationLists::Clear() {
  objects_.clear();
  elements_.clear();
  effects_.clear();
  interfaces_.clear();
}

TStructureSlide& AnimationLists::Object(int32_t index) { return *CheckedAt(objects_, index); }
TOneEffects& AnimationLists::Effect(int32_t index) { return *CheckedAt(effects_, index); }

AnimationLists& GlobalAnimationLists() {
  static AnimationLists lists;
  return lists;
}

}  // namespace gp
