#pragma once
// The play field: a grid of square cells that records which game objects cover each cell, the
// drawing origin (with scrolling and vibration), the level background and the map-level effects.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/kernel/world.h"
#include "engine/objects/object_classes.h"
#include "engine/objects/object_list.h"

namespace gp {

class TGPMap;
class TGPObject;
class TDirectDrawSurface;

class TGPMapElement : public TGPSprite {
 public:
  TGPMapElement(TGPMap& map, TGPKernel* kernel, int classId, int index);

  void SetIDClass(int id) override;
  void DrawAt(int dx, int dy);
  int GetAnimationSprite();
  // nullptr when already in the cell, else the cell's list.
  TListGPObject* AddObject(TGPObject* object);
  void RemoveObject(TGPObject* object);
  void Clear() override { objects_.Clear(); LandLocked = false; }
  TListGPObject& Objects() { return objects_; }
  int MapX() const { return mapX_; }
  int MapY() const { return mapY_; }

  bool Fogged = false, Discovered = false, AirLocked = false, WaterLocked = false, LandLocked = false;
  uint8_t Area = 0;

  // Published: the five flags and Area; methods GetAnimationSprite and SetIDClass (args.a).
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 private:
  void UseClass(int id);
  TGPMap& map_;
  TListGPObject objects_;
  int mapX_ = 0, mapY_ = 0;
};

using TMapDrawEvent = std::function<void(TDirectDrawSurface* back)>;

class TGPMap : public TGPStructure, public IGameMap {
 public:
  TGPMap(TGPKernel* kernel, int cellSize, int rows, int columns, int viewRows, int viewColumns,
         int verticalOffset, int horizontalOffset, bool perCellDrawing);
  ~TGPMap() override;

  // The map of the kernel, or the process-wide one without a kernel.
  static TGPMap* Of(const TGPKernel* kernel);
  static TGPMap* Instance();

  // --- IGameMap ---
  TGPStructure& AsStructure() override { return *this; }
  TPoint ScrollOrigin() const override { return TPoint{originX_, originY_}; }
  TPoint DrawOrigin() const override { return TPoint{GetOriginX(), GetOriginY()}; }
  TPoint ViewSize() const override { return TPoint{extraInt2, extraInt1}; }
  TPoint PixelSize() const override { return TPoint{pixelWidth_, pixelHeight_}; }
  int StartOriginX() const override { return startOriginX_; }
  void ScrollBy(int dx, int dy) override;
  void ClearMap() override { Clear(); }
  void SetBackgroundClass(int classId) override;

  void Resize(int cellSize, int rows, int columns, int viewRows, int viewColumns, int verticalOffset,
              int horizontalOffset, bool perCellDrawing);
  int GetOriginX() const { return originX_ + vibration_.offsetX; }
  int GetOriginY() const { return originY_ + vibration_.offsetY; }
  void Draw() override;
  void Clear() override;
  void SortEffects();
  void SetBkColor(uint32_t colour);
  uint32_t BkColor() const { return bkColor_; }
  std::function<uint32_t(uint32_t colour)> surfaceColour;  // the back surface's value of a colour

  // Published: MapWidth, MapHeight (read only), BkColor; method SortEffects.
  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

  int MapWidth() const { return columns_; }
  int MapHeight() const { return rows_; }
  int CellSize() const { return cellSize_; }
  int GetCellCount() const { return static_cast<int>(cells_.size()); }
  TGPMapElement* Cell(int index) const;  // EListError outside
  bool PerCellDrawing() const { return perCell_; }
  IImageRegistry* ElementRegistry() const { return registry_.get(); }
  TPictureCollectionItem* GetCellImage(reflect::TComponent* description, int flag);

  // Adds the object to each cell it covers; with a list, the other objects of every cell it
  // newly joined are appended to the list (each once).
  void RegisterObject(TListGPObject* list, TGPObject* object);
  void UnregisterObject(TGPObject* object);
  // The other objects in the cells the object covers, without wrapping; false without a list.
  bool CollectNearby(TListGPObject* list, TGPObject* object);
  // The cell indexes an object at its current position covers, wrapping at the right and bottom.
  std::vector<int> CoveredCells(const TGPObject& object, bool wrap) const;

  TMapDrawEvent OnDraw;

 private:
  void Build(int cellSize, int rows, int columns, int viewRows, int viewColumns, int verticalOffset,
             int horizontalOffset, bool perCellDrawing);
  void MakeRegistry();

  TGPKernel* kernelRef_ = nullptr;
  std::unique_ptr<IImageRegistry> registry_;
  std::vector<std::unique_ptr<TGPMapElement>> cells_;
  int originX_ = 0, originY_ = 0;
  int viewColumns_ = 0, viewRows_ = 0;
  int columns_ = 0, rows_ = 0;
  int pixelHeight_ = 0, pixelWidth_ = 0;
  int cellSize_ = 64;
  int startOriginX_ = 0, startOriginY_ = 0;
  bool perCell_ = false;
  uint32_t bkColor_ = 0;
};

// Snaps a coordinate to the start of its 64-pixel cell, keeping its sign, and clamps it into the
// 16-bit range of positions.
int32_t SnapToCell(int32_t value, int32_t inset);

}  // namespace gp
