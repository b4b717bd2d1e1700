#pragma once
// The image registries: picture collections on the draw device whose entries are loaded by name
// on first use, from an item of a resource archive or, without an archive, from a ".BMP" file of
// a resource folder, and drawn again from the same place after the display lost them. One class
// serves every purpose; the engine keeps instances for object sheets (one per nation), map
// elements, the mouse cursor, effects, HUD panels and the widgets' pictures.
//
//   ObjectClasses().makeImageRegistry = gp::MakeImageRegistry;  // the game installs them
//   IImageRegistry* forms = kernel.FormsRegistry();
//   TWidgetPicture w{&paint, 100, 40, true, RGBColor(255, 0, 255)};
//   if (TPictureCollectionItem* p = forms->GetWidgetPicture(w, true)) forms->DrawFrame(p, 0, x, y);
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/draw/picture_collection.h"
#include "engine/data/animation.h"
#include "engine/objects/object_classes.h"

namespace gp {

class TGPKernel;
class TGPResource;

// A picture that cannot be drawn again after a loss.
class ERestoreCallBack : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};
// A cursor sheet missing from the game archive: "<item> cannot be made".
class ERegisterCursor : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};

// Where an entry was loaded from, kept to draw it again after a loss.
struct TRestoreRecord {
  std::string collection;  // archive collection (empty for files)
  std::string item;        // archive item, or the file's path
  // The archive the entry came from, asked at restore time (the kernel's current one); empty
  // for pictures loaded from files.
  std::function<TGPResource*()> archive;
};

// Where a look-up loads from, and how it cuts and keys the picture.
struct TPictureSource {
  TGPResource* archive = nullptr;           // nullptr: the file
  std::function<TGPResource*()> archiveRef;  // the same archive, asked again at restore time
  std::string collection;
  std::string item;
  std::string folder;  // file: folder + file name + ".BMP"
  std::string fileName;
  int patternWidth = 0, patternHeight = 0;
  bool transparent = false;
  int32_t transparentColor = 0;
};

class TDXRegisterAnimate : public TDXImageList, public IImageRegistry {
 public:
  // `kernel` may be null: pictures then come from the resource folders and draw nowhere.
  TDXRegisterAnimate(TGPKernel* kernel, TImageRegistryKind kind);
  ~TDXRegisterAnimate() override;

  // IImageRegistry. Find dispatches by the description's class: object animations (or element
  // animations on the element registry), cursors, font lines and panels, effects.
  TPictureCollectionItem* Find(reflect::TComponent* description) override;
  void DrawFrame(TPictureCollectionItem* item, int frame, int x, int y) override;
  void DrawFrameOn(TDirectDrawSurface* target, TPictureCollectionItem* item, int frame, int x, int y) override;
  void Forget(reflect::TComponent* description) override;
  TPictureCollectionItem* GetWidgetPicture(TWidgetPicture& widget, bool load) override;
  TPictureCollectionItem* GetNamedPicture(const std::string& name, TWidgetPicture& widget, bool load) override;
  TPictureCollectionItem* GetButtonPicture(const std::string& name, int32_t transparentColor) override;
  TPictureCollectionItem* GetImagePicture(TWidgetPicture& image, bool load, bool fromFolder) override;
  void Release(TPictureCollectionItem* item) override;
  void ReleaseAll() override;
  void Restore(TPictureCollectionItem* item) override;

  // The sheet look-ups by description.
  TPictureCollectionItem* GetObjectSheet(TOneSlide& slide);
  TPictureCollectionItem* GetElementSheet(TOneSlide& slide);
  TPictureCollectionItem* GetCursorSheet(TOneCursor& cursor);
  TPictureCollectionItem* GetEffectSheet(TOneEffects& effect);
  TPictureCollectionItem* GetPanelSheet(TOneEffects& panel);  // a TLineFont or a TOneInterface

  // Draws an entry's picture onto its (restored) surface again: ERestoreCallBack when it cannot.
  void RestoreFromArchive(TPictureCollectionItem& item);

  TImageRegistryKind Kind() const { return kind_; }
  TGPKernel* Kernel() const { return kernel_; }
  // The restore record of an entry (nullptr for entries of other collections).
  const TRestoreRecord* RecordOf(const TPictureCollectionItem* item) const;

 private:
  // Steps 2-5 of every look-up: the entry named `key`, loaded when absent. `markMissing` runs
  // when the item is absent or loading fails; `absentError` (when set) is raised for an absent
  // item, `loadError` (when set) replaces any loading error.
  TPictureCollectionItem* Load(const std::string& key, const TPictureSource& source,
                               const std::function<void()>& markMissing, const std::string& absentError = {},
                               const std::string& loadError = {});
  bool Loading() const;
  TPictureSource LevelSource(const std::string& collection, const std::string& item) const;
  TPictureSource GameSource(const std::string& collection, const std::string& item, const std::string& folder) const;
  int32_t BackgroundColor() const;

  TGPKernel* kernel_;
  TImageRegistryKind kind_;
  std::map<const TPictureCollectionItem*, TRestoreRecord> records_;
};

// The registry classes by purpose; they add nothing.
class TDXRegisterElement : public TDXRegisterAnimate {
 public:
  explicit TDXRegisterElement(TGPKernel* kernel) : TDXRegisterAnimate(kernel, TImageRegistryKind::kElement) {}
};
class TDXRegisterCursor : public TDXRegisterAnimate {
 public:
  explicit TDXRegisterCursor(TGPKernel* kernel) : TDXRegisterAnimate(kernel, TImageRegistryKind::kCursor) {}
};
class TDXRegisterEffects : public TDXRegisterAnimate {
 public:
  explicit TDXRegisterEffects(TGPKernel* kernel) : TDXRegisterAnimate(kernel, TImageRegistryKind::kEffects) {}
};
class TDXRegisterPanel : public TDXRegisterAnimate {
 public:
  explicit TDXRegisterPanel(TGPKernel* kernel) : TDXRegisterAnimate(kernel, TImageRegistryKind::kPanel) {}
};
class TDXRegisterForms : public TDXRegisterAnimate {
 public:
  explicit TDXRegisterForms(TGPKernel* kernel) : TDXRegisterAnimate(kernel, TImageRegistryKind::kForms) {}
};

// The registry of a purpose, for ObjectClasses().makeImageRegistry.
std::unique_ptr<IImageRegistry> MakeImageRegistry(TGPKernel* kernel, TImageRegistryKind kind);

// The name of an animation state 1..6 ("Birth" ... "Death"); empty outside.
std::string AnimationStateName(int condition);

}  // namespace gp
