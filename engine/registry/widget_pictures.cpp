// The forms registry's look-ups of widget pictures, by a widget's Paint or by name.
#include "engine/registry/image_registry.h"

#include "engine/util/constants.h"

namespace gp {

TPictureCollectionItem* TDXRegisterAnimate::GetWidgetPicture(TWidgetPicture& widget, bool load) {
  if (widget.paint == nullptr) return nullptr;
  return GetNamedPicture(*widget.paint, widget, load);
}

TPictureCollectionItem* TDXRegisterAnimate::GetNamedPicture(const std::string& name, TWidgetPicture& widget,
                                                            bool load) {
  if (Loading() || name.empty()) return nullptr;
  const std::string key = name;  // `name` may be the Paint that a missing picture empties
  if (TPictureCollectionItem* found = TPictureCollection::Find(key)) return found;
  if (!load) return nullptr;
  TPictureSource source = GameSource("BMP", key, Folders().forms);
  source.patternWidth = widget.patternWidth;
  source.patternHeight = widget.patternHeight;
  source.transparent = widget.transparent;
  source.transparentColor = widget.transparentColor;
  std::string* paint = widget.paint != nullptr && *widget.paint == key ? widget.paint : nullptr;
  return Load(key, source, [paint] { if (paint != nullptr) paint->clear(); }, {}, CannotBeMade(key));
}

TPictureCollectionItem* TDXRegisterAnimate::GetButtonPicture(const std::string& name, int32_t transparentColor) {
  if (Loading() || name.empty()) return nullptr;
  TPictureSource source = GameSource("BMP", name, Folders().forms);
  source.transparent = true;
  source.transparentColor = transparentColor;
  return Load(name, source, {});
}

TPictureCollectionItem* TDXRegisterAnimate::GetImagePicture(TWidgetPicture& image, bool load, bool fromFolder) {
  if (Loading() || image.paint == nullptr || image.paint->empty()) return nullptr;
  const std::string key = *image.paint;
  if (TPictureCollectionItem* found = TPictureCollection::Find(key)) return found;
  if (!load) return nullptr;
  TPictureSource source = GameSource("BMP", key, Folders().forms);
  if (fromFolder) {
    source.archive = nullptr;
    source.archiveRef = {};
    source.folder = Folders().resource;
    // A picture the game wrote (a preview, a saved game's picture) is taken from its folder first.
    if (!WrittenFolder().empty() && ExistingResourceFile(WrittenFolder(), key, ".BMP")) source.folder = WrittenFolder();
  }
  source.transparent = image.transparent;
  source.transparentColor = image.transparentColor;
  std::string* paint = image.paint;
  return Load(key, source, [paint] { paint->clear(); }, {}, CannotBeMade(key));
}

}  // namespace gp
