#include "engine/registry/image_registry.h"

#include "engine/data/bitmap.h"
#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/draw/draw_device.h"
#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"

namespace gp {
namespace {

TGPDraw* DeviceOf(TGPKernel* kernel) {
  return kernel != nullptr ? dynamic_cast<TGPDraw*>(kernel->DrawDevice()) : nullptr;
}

// A picture of a file or an archive item, as the surface loaders read it.
Picture ReadPicture(TStream& stream) {
  TGPBitmap bitmap;
  bitmap.LoadFromStream(stream);
  if (bitmap.Failed() || bitmap.Image().Empty()) throw EDirectDrawSurfaceError("Image 'Image' not found");
  return bitmap.Image();
}

}  // namespace

std::string AnimationStateName(int condition) {
  static const char* const kNames[] = {"Birth", "Quietness", "Work", "Move", "Attack", "Death"};
  return condition >= 1 && condition <= 6 ? kNames[condition - 1] : std::string();
}

TDXRegisterAnimate::TDXRegisterAnimate(TGPKernel* kernel, TImageRegistryKind kind)
    : TDXImageList(DeviceOf(kernel)), kernel_(kernel), kind_(kind) {}

TDXRegisterAnimate::~TDXRegisterAnimate() { ReleaseAll(); }

bool TDXRegisterAnimate::Loading() const { return kernel_ != nullptr && kernel_->State() == kStateLoading; }

int32_t TDXRegisterAnimate::BackgroundColor() const {
  return kernel_ != nullptr ? static_cast<int32_t>(kernel_->BackgroundColor) : 0;
}

TPictureSource TDXRegisterAnimate::LevelSource(const std::string& collection, const std::string& item) const {
  TPictureSource s;
  if (kernel_ != nullptr) {
    s.archive = kernel_->LevelArchive(0);
    TGPKernel* k = kernel_;
    s.archiveRef = [k] { return k->LevelArchive(0); };
  }
  s.collection = collection;
  s.item = item;
  s.folder = Folders().resource;
  s.fileName = item;
  return s;
}

TPictureSource TDXRegisterAnimate::GameSource(const std::string& collection, const std::string& item,
                                              const std::string& folder) const {
  TPictureSource s;
  if (kernel_ != nullptr) {
    s.archive = kernel_->gameArchive;
    TGPKernel* k = kernel_;
    s.archiveRef = [k] { return k->gameArchive; };
  }
  s.collection = collection;
  s.item = item;
  s.folder = folder;
  s.fileName = item;
  return s;
}

TPictureCollectionItem* TDXRegisterAnimate::Load(const std::string& key, const TPictureSource& source,
                                                 const std::function<void()>& markMissing,
                                                 const std::string& absentError, const std::string& loadError) {
  if (TPictureCollectionItem* found = TPictureCollection::Find(key)) return found;
  if (source.archive != nullptr && !source.archive->SeekItem(source.collection, source.item)) {
    if (markMissing) markMissing();
    if (!absentError.empty()) throw ERegisterCursor(absentError);
    return nullptr;
  }
  TPictureCollectionItem* item = Add(key);
  try {
    TRestoreRecord record;
    if (source.archive != nullptr) {
      item->LoadFromStream(*source.archive);
      record = TRestoreRecord{source.collection, source.item, source.archiveRef};
    } else {
      const auto path = ResourceFilePath(source.folder, source.fileName, ".BMP");
      if (!path) {
        throw EFOpenError("Cannot open file \"" + source.folder + TextToUtf8(source.fileName) +
                          ".BMP\". No such file or directory");
      }
      item->LoadFromFile(*path);
      record = TRestoreRecord{{}, *path, {}};
    }
    item->PatternWidth = source.patternWidth;
    item->PatternHeight = source.patternHeight;
    item->Transparent = source.transparent;
    item->TransparentColor = source.transparentColor;
    records_[item] = std::move(record);
    item->SetRestoreEvent([this, item](TDirectDrawSurface&) { RestoreFromArchive(*item); });
    item->BuildFrames();
    return item;
  } catch (const std::exception&) {
    if (markMissing) markMissing();
    Release(item);
    if (!loadError.empty()) throw EPictureCollectionItemError(loadError);
    throw;
  }
}

// ---------------------------------------------------------------- sheets of descriptions

TPictureCollectionItem* TDXRegisterAnimate::Find(reflect::TComponent* description) {
  if (auto* slide = dynamic_cast<TOneSlide*>(description)) {
    return kind_ == TImageRegistryKind::kElement ? GetElementSheet(*slide) : GetObjectSheet(*slide);
  }
  if (auto* cursor = dynamic_cast<TOneCursor*>(description)) return GetCursorSheet(*cursor);
  if (dynamic_cast<TLineFont*>(description) != nullptr || dynamic_cast<TOneInterface*>(description) != nullptr) {
    return GetPanelSheet(*static_cast<TOneEffects*>(description));
  }
  if (auto* effect = dynamic_cast<TOneEffects*>(description)) return GetEffectSheet(*effect);
  return nullptr;
}

TPictureCollectionItem* TDXRegisterAnimate::GetObjectSheet(TOneSlide& slide) {
  if (Loading() || slide.IDName == -1 || slide.IDSlide.empty()) return nullptr;
  const std::string name =
      ClassName(GlobalAnimationLists().classLists->units, slide.IDName) + "_" + AnimationStateName(slide.IDCondition);
  TPictureSource source = LevelSource("BMP_Unit", name);
  source.patternWidth = slide.PatternWidth;
  source.patternHeight = slide.PatternHeight;
  source.transparent = true;
  source.transparentColor = BackgroundColor();
  return Load(slide.IDSlide, source, [&slide] { slide.IDName = -1; });
}

TPictureCollectionItem* TDXRegisterAnimate::GetElementSheet(TOneSlide& slide) {
  if (Loading() || slide.IDName == -1 || slide.IDSlide.empty()) return nullptr;
  TPictureSource source = LevelSource("BMP_MapElement", ClassName(GlobalAnimationLists().classLists->elements, slide.IDName));
  source.patternWidth = slide.PatternWidth;
  source.patternHeight = slide.PatternHeight;
  return Load(slide.IDSlide, source, [&slide] { slide.IDName = -1; });
}

TPictureCollectionItem* TDXRegisterAnimate::GetCursorSheet(TOneCursor& cursor) {
  if (Loading() || cursor.IDClasse.empty()) return nullptr;
  const std::string key = cursor.IDClasse;
  TPictureSource source = GameSource("BMP_Cursors", key, Folders().resource);
  source.patternWidth = cursor.PatternWidth;
  source.patternHeight = cursor.PatternHeight;
  source.transparent = true;
  source.transparentColor = BackgroundColor();
  return Load(key, source, [&cursor] { cursor.IDClasse.clear(); }, CannotBeMade(key));
}

TPictureCollectionItem* TDXRegisterAnimate::GetEffectSheet(TOneEffects& effect) {
  if (Loading() || effect.IDClasse.empty()) return nullptr;
  const std::string key = effect.IDClasse;
  TPictureSource source = LevelSource("BMP_Effects", key);
  source.patternWidth = effect.PatternWidth;
  source.patternHeight = effect.PatternHeight;
  source.transparent = true;
  source.transparentColor = BackgroundColor();
  return Load(key, source, [&effect] { effect.IDClasse.clear(); });
}

TPictureCollectionItem* TDXRegisterAnimate::GetPanelSheet(TOneEffects& panel) {
  if (Loading() || panel.IDClasse.empty()) return nullptr;
  const std::string key = panel.IDClasse;
  TPictureSource source = LevelSource(dynamic_cast<TLineFont*>(&panel) != nullptr ? "BMP_Font" : "BMP_Interface", key);
  source.patternWidth = panel.PatternWidth;
  source.patternHeight = panel.PatternHeight;
  source.transparent = true;
  source.transparentColor = BackgroundColor();
  return Load(key, source, [&panel] { panel.IDClasse.clear(); });
}

void TDXRegisterAnimate::Forget(reflect::TComponent* description) {
  std::string key;
  if (auto* slide = dynamic_cast<TOneSlide*>(description)) {
    key = slide->IDSlide;
  } else if (auto* cursor = dynamic_cast<TOneCursor*>(description)) {
    key = cursor->IDClasse;
  } else if (auto* effect = dynamic_cast<TOneEffects*>(description)) {
    key = effect->IDClasse;
  }
  if (!key.empty()) Release(TPictureCollection::Find(key));
}

// ---------------------------------------------------------------- drawing, freeing, restoring

void TDXRegisterAnimate::DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) {
  if (item != nullptr && kernel_ != nullptr) item->DrawFrame(kernel_->GetBackSurface(), x, y, frame);
}

void TDXRegisterAnimate::DrawFrameOn(TDirectDrawSurface* target, TPictureCollectionItem* item, int frame, int x,
                                     int y) {
  if (item != nullptr) item->DrawFrame(target, x, y, frame);
}

void TDXRegisterAnimate::Release(TPictureCollectionItem* item) {
  if (item == nullptr || item->Owner() != this) return;
  records_.erase(item);
  Delete(item);
}

void TDXRegisterAnimate::ReleaseAll() {
  records_.clear();
  Clear();
}

const TRestoreRecord* TDXRegisterAnimate::RecordOf(const TPictureCollectionItem* item) const {
  auto it = records_.find(item);
  return it != records_.end() ? &it->second : nullptr;
}

void TDXRegisterAnimate::Restore(TPictureCollectionItem* item) {
  if (item != nullptr) RestoreFromArchive(*item);
}

void TDXRegisterAnimate::RestoreFromArchive(TPictureCollectionItem& item) {
  const TRestoreRecord* record = RecordOf(&item);
  const std::string name = record != nullptr ? record->item : "NULL";
  try {
    if (record == nullptr || item.Surface() == nullptr) throw ERestoreCallBack("Unable to restore resource " + name);
    if (record->collection.empty()) {
      TFileStream file(record->item, fm::OpenRead | fm::ShareDenyWrite);
      item.Surface()->DrawPicture(ReadPicture(file));
      return;
    }
    TGPResource* archive = record->archive ? record->archive() : nullptr;
    if (archive == nullptr) {
      throw ERestoreCallBack("Не в состоянии восстановить ресурс " + name + ". Отсутствует ссылка на поток.");
    }
    if (!archive->SeekItem(record->collection, record->item)) {
      throw ERestoreCallBack("Не в состоянии восстановить ресурс " + name + ". Отсутствует секция в потоке.");
    }
    item.Surface()->DrawPicture(ReadPicture(*archive));
  } catch (const ERestoreCallBack&) {
    throw;
  } catch (const std::exception&) {
    throw ERestoreCallBack("Unable to restore resource " + name);
  }
}

std::unique_ptr<IImageRegistry> MakeImageRegistry(TGPKernel* kernel, TImageRegistryKind kind) {
  switch (kind) {
    case TImageRegistryKind::kElement:
      return std::make_unique<TDXRegisterElement>(kernel);
    case TImageRegistryKind::kCursor:
      return std::make_unique<TDXRegisterCursor>(kernel);
    case TImageRegistryKind::kEffects:
      return std::make_unique<TDXRegisterEffects>(kernel);
    case TImageRegistryKind::kPanel:
      return std::make_unique<TDXRegisterPanel>(kernel);
    case TImageRegistryKind::kForms:
      return std::make_unique<TDXRegisterForms>(kernel);
    case TImageRegistryKind::kAnimate:
      break;
  }
  return std::make_unique<TDXRegisterAnimate>(kernel, TImageRegistryKind::kAnimate);
}

}  // namespace gp
