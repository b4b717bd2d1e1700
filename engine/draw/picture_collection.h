#pragma once
// Named pictures on a draw device, each a surface cut into equal frames. Names are found
// ignoring case through the collection's 256-bucket name index. The collection owns its items.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/hash_collection.h"
#include "engine/draw/surface.h"

namespace gp {

class TPictureCollection;

struct TPictureFrame {
  TDirectDrawSurface* surface = nullptr;
  TRect rect;
};

class TPictureCollectionItem : public THashCollectionItem {
 public:
  explicit TPictureCollectionItem(TPictureCollection* collection);
  ~TPictureCollectionItem() override;

  // Load the picture into the item's surface (made on first use, named after the item).
  void LoadFromFile(const std::string& path);
  void LoadFromStream(TStream& stream);
  // Run after the surface was restored, to draw the picture again.
  void SetRestoreEvent(TDirectDrawSurface::TRestoreEvent event);

  // Cuts the surface into PatternWidth x PatternHeight frames, row by row from the top (the whole
  // surface when the pattern is 0 x 0) and applies the transparency. EPictureCollectionItemError
  // "<name> cannot be made" without a surface or when a pattern is larger than the picture.
  void BuildFrames();
  // Draws one frame; an index outside 0 .. FrameCount() - 1 draws nothing.
  void DrawFrame(TDirectDrawSurface* destination, int x, int y, int frame);
  // Draws a rectangle of the picture (with its colour key when transparent).
  void DrawRect(TDirectDrawSurface* destination, const TRect& rect, int x, int y);

  int PatternWidth = 0;
  int PatternHeight = 0;
  bool Transparent = false;
  TColor TransparentColor = 0;

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  const TPictureFrame& Frame(int index) const;  // EListError outside
  TDirectDrawSurface* Surface() const { return surface_.get(); }
  TPictureCollection* Owner() const { return owner_; }

 private:
  void EnsureSurface();

  TPictureCollection* owner_;
  std::vector<TPictureFrame> frames_;
  std::unique_ptr<TDirectDrawSurface> surface_;
  int columns_ = 0, rows_ = 0;
};

class TPictureCollection : public THashCollection {
 public:
  explicit TPictureCollection(TGPDraw* device) : device_(device) {}
  ~TPictureCollection() override;

  // A new empty item of that name.
  TPictureCollectionItem* Add(const std::string& name);
  // Frees an item of this collection.
  void Delete(TPictureCollectionItem* item);
  // Frees every item.
  void Clear();
  TPictureCollectionItem* Find(const std::string& name) const;
  TGPDraw* Device() const { return device_; }

 private:
  TGPDraw* device_;
  std::vector<std::unique_ptr<TPictureCollectionItem>> owned_;
};

// The picture collection the image registries derive from.
class TDXImageList : public TPictureCollection {
 public:
  using TPictureCollection::TPictureCollection;
};

}  // namespace gp
