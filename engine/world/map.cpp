#include "engine/world/map.h"

#include "engine/core/published.h"

#include <algorithm>
#include <optional>

#include "engine/data/animation.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/game_object.h"
#include "engine/util/errors.h"

namespace gp {
namespace {

TGPMap* g_map = nullptr;

}  // namespace

int32_t SnapToCell(int32_t value, int32_t inset) {
  const int64_t magnitude = value < 0 ? -static_cast<int64_t>(value) : value;
  const int64_t snapped = (magnitude / 64) * 64;
  const int64_t result = (value < 0 ? -snapped : snapped) - inset;
  return static_cast<int32_t>(std::clamp<int64_t>(result, -32768, 32767));
}

// ---------------------------------------------------------------- TGPMapElement

TGPMapElement::TGPMapElement(TGPMap& map, TGPKernel* kernel, int classId, int index)
    : TGPSprite(kernel, classId), map_(map) {
  rollTick_ = 250;
  UseClass(classId);
  const int width = std::max(1, map.MapWidth());
  mapX_ = (index % width) * map.CellSize();
  mapY_ = (index / width) * map.CellSize();
  SetX(std::clamp(mapX_, -32768, 32767));
  SetY(std::clamp(mapY_, -32768, 32767));
}

void TGPMapElement::UseClass(int id) {
  animationSet_ = nullptr;
  current_ = nullptr;
  TElementSlide* set = nullptr;
  if (id >= 0 && ObjectClasses().elementAnimation) set = ObjectClasses().elementAnimation(kernel_, id);
  if (set != nullptr) SetAnimation(&set->slide);
}

void TGPMapElement::SetIDClass(int id) {
  if (id == classId_) return;
  if (!map_.PerCellDrawing() && current_ != nullptr && map_.ElementRegistry() != nullptr) {
    map_.ElementRegistry()->Forget(current_);
  }
  classId_ = id;
  UseClass(id);
}

int TGPMapElement::GetAnimationSprite() {
  const auto* slide = dynamic_cast<const TOneSlide*>(current_);
  const uint8_t roll = ObjectTuning().cellRollTick;
  ++tickCounter_;
  if (tickCounter_ < roll) {
    ++tickCounter_;
    if (roll != 255) return frame_;
  }
  tickCounter_ = 0;
  const int height = slide != nullptr ? slide->LinesHeight : 0;
  frame_ = frame_ + 1 > height - 1 ? 0 : frame_ + 1;
  return (slide != nullptr ? slide->LinesWidth : 0) * frame_;
}

void TGPMapElement::DrawAt(int dx, int dy) {
  if (current_ == nullptr) return;
  IImageRegistry* registry = map_.ElementRegistry();
  TPictureCollectionItem* item = map_.GetCellImage(current_, 1);
  if (registry == nullptr || item == nullptr) return;
  registry->DrawFrame(item, GetAnimationSprite(), mapX_ - dx, mapY_ - dy);
}

TListGPObject* TGPMapElement::AddObject(TGPObject* object) {
  if (objects_.AddUnique(object) == -1) return nullptr;
  LandLocked = true;
  return &objects_;
}

void TGPMapElement::RemoveObject(TGPObject* object) {
  objects_.Remove(object);
  if (objects_.Empty()) LandLocked = false;
}

// ---------------------------------------------------------------- TGPMap

TGPMap::TGPMap(TGPKernel* kernel, int cellSize, int rows, int columns, int viewRows, int viewColumns,
               int verticalOffset, int horizontalOffset, bool perCellDrawing)
    : TGPStructure(kernel, 0), kernelRef_(kernel) {
  if (kernel != nullptr) kernel->SetMap(this);
  MakeRegistry();
  EnsureAttached();
  Build(cellSize, rows, columns, viewRows, viewColumns, verticalOffset, horizontalOffset, perCellDrawing);
  if (kernel != nullptr) {
    TSoundState& sound = kernel->SoundState();
    sound.scaleX = 1.0f / 400;
    sound.scaleY = 1.0f / 300;
    sound.scaleZ = 1.0f / 300;
    sound.offsetX = sound.offsetY = sound.offsetZ = -1;
  }
  bkColor_ = 0;
  g_map = this;
}

TGPMap::~TGPMap() {
  if (kernelRef_ != nullptr && TGPKernel::Instance() == kernelRef_ && kernelRef_->Map() == this) {
    kernelRef_->SetMap(nullptr);
  }
  if (g_map == this) g_map = nullptr;
  for (auto& cell : cells_) cell->Clear();
  cells_.clear();
  registry_.reset();
}

TGPMap* TGPMap::Instance() { return g_map; }

TGPMap* TGPMap::Of(const TGPKernel* kernel) {
  if (kernel != nullptr) return dynamic_cast<TGPMap*>(kernel->Map());
  return g_map;
}

void TGPMap::MakeRegistry() {
  registry_.reset();
  const auto& make = ObjectClasses().makeImageRegistry;
  if (make) registry_ = make(kernelRef_, TImageRegistryKind::kElement);
}

void TGPMap::Build(int cellSize, int rows, int columns, int viewRows, int viewColumns, int verticalOffset,
                   int horizontalOffset, bool perCellDrawing) {
  cellSize_ = std::max(1, cellSize);
  rows_ = std::max(0, rows);
  columns_ = std::max(0, columns);
  viewRows_ = viewRows;
  viewColumns_ = viewColumns;
  pixelWidth_ = cellSize_ * columns_;
  pixelHeight_ = cellSize_ * rows_;
  extraInt2 = cellSize_ * viewColumns;  // view width in pixels
  extraInt1 = cellSize_ * viewRows;     // view height in pixels
  perCell_ = perCellDrawing;
  startOriginX_ = originX_ = -horizontalOffset;
  startOriginY_ = originY_ = -verticalOffset;
  cells_.clear();
  const int count = rows_ * columns_;
  cells_.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) cells_.push_back(std::make_unique<TGPMapElement>(*this, kernelRef_, -1, i));
}

void TGPMap::Resize(int cellSize, int rows, int columns, int viewRows, int viewColumns, int verticalOffset,
                    int horizontalOffset, bool perCellDrawing) {
  Clear();
  Build(cellSize, rows, columns, viewRows, viewColumns, verticalOffset, horizontalOffset, perCellDrawing);
}

TGPMapElement* TGPMap::Cell(int index) const {
  CheckListIndex(index, GetCellCount());
  return cells_[static_cast<size_t>(index)].get();
}

void TGPMap::ScrollBy(int dx, int dy) {
  originX_ += dx;
  originY_ += dy;
  originX_ = std::max(0, std::min(originX_, columns_ * cellSize_ - extraInt2));
  originY_ = std::max(0, std::min(originY_, rows_ * cellSize_ - extraInt1));
}

void TGPMap::SetBackgroundClass(int classId) {
  if (!cells_.empty()) cells_.front()->SetIDClass(classId);
}

void TGPMap::SetBkColor(uint32_t colour) { bkColor_ = surfaceColour ? surfaceColour(colour) : colour; }

TPictureCollectionItem* TGPMap::GetCellImage(reflect::TComponent* description, int flag) {
  (void)flag;
  return registry_ ? registry_->Find(description) : nullptr;
}

void TGPMap::Draw() {
  if (perCell_) {
    for (auto& cell : cells_) cell->DrawAt(GetOriginX(), GetOriginY());
  } else {
    if (attached_) {
      attached_->Walk([this](TGPStructure* effect) {
        effect->UpdateScreenPosition();
        if (auto* e = dynamic_cast<IAttachedEffect*>(effect)) {
          e->DrawFor(*this);
        } else {
          effect->Draw();
        }
      });
    }
    if (!cells_.empty()) cells_.front()->DrawAt(GetOriginX(), GetOriginY());
  }
  if (OnDraw) OnDraw(kernelRef_ != nullptr ? kernelRef_->GetBackSurface() : nullptr);
}

void TGPMap::Clear() {
  for (auto& cell : cells_) cell->Clear();
  MakeRegistry();
  if (attached_) {
    attached_->ReleaseAll();
    attached_->Forget();
  }
  TGPStructure::Clear();
}

const reflect::ClassInfo& TGPMapElement::StaticClass() {
  using E = TGPMapElement;
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<E>("TGPMapElement", &TGPSprite::StaticClass())
          .Field("Fogged", &E::Fogged)
          .Field("Discovered", &E::Discovered)
          .Field("AirLocked", &E::AirLocked)
          .Field("WaterLocked", &E::WaterLocked)
          .Field("LandLocked", &E::LandLocked)
          .Field("Area", &E::Area)
          .Method("GetAnimationSprite", [](E& e, reflect::Reflected*, const reflect::EventArgs&) { e.GetAnimationSprite(); })
          .Method("SetIDClass",
                  [](E& e, reflect::Reflected*, const reflect::EventArgs& a) { e.SetIDClass(static_cast<int>(a.a)); })
          .Build();
  return info;
}

const reflect::ClassInfo& TGPMap::StaticClass() {
  using reflect::OrdType;
  static const reflect::ClassInfo info =
      reflect::ClassBuilder<TGPMap>("TGPMap", &TGPStructure::StaticClass())
          .Property(OrdinalProperty<TGPMap>("MapWidth", OrdType::SLong, [](const TGPMap& m) { return m.MapWidth(); }))
          .Property(OrdinalProperty<TGPMap>("MapHeight", OrdType::SLong, [](const TGPMap& m) { return m.MapHeight(); }))
          .Property(OrdinalProperty<TGPMap>(
              "BkColor", OrdType::ULong, [](const TGPMap& m) { return m.BkColor(); },
              [](TGPMap& m, int64_t v) { m.SetBkColor(static_cast<uint32_t>(v)); }))
          .Method("SortEffects", [](TGPMap& m, reflect::Reflected*, const reflect::EventArgs&) { m.SortEffects(); })
          .Build();
  return info;
}

void TGPMap::SortEffects() {
  if (!attached_) return;
  auto& items = attached_->Raw();
  std::stable_sort(items.begin(), items.end(), [](TGPStructure* a, TGPStructure* b) {
    auto* sa = dynamic_cast<TGPSprite*>(a);
    auto* sb = dynamic_cast<TGPSprite*>(b);
    return (sa != nullptr ? sa->GetDepth() : 0) < (sb != nullptr ? sb->GetDepth() : 0);
  });
}

std::vector<int> TGPMap::CoveredCells(const TGPObject& object, bool wrap) const {
  std::vector<int> cells;
  const int count = GetCellCount();
  if (count == 0 || columns_ == 0 || rows_ == 0) return cells;
  for (int i = 0; i <= object.cellsWide; ++i) {
    for (int j = 0; j <= object.cellsHigh; ++j) {
      int column = object.MapColumn() + i;
      int row = object.MapRow() + j;
      if (wrap) {
        if (column >= columns_) column -= columns_;
        if (row >= rows_) row -= rows_;
      } else if (column < 0 || column >= columns_ || row < 0 || row >= rows_) {
        continue;
      }
      const int index = row * columns_ + column;
      if (index < 0 || index >= count) continue;
      if (std::find(cells.begin(), cells.end(), index) == cells.end()) cells.push_back(index);
    }
  }
  return cells;
}

namespace {

// Appends objects to a list once each, in the order they come, without searching the list: every
// object listed in this pass carries the pass's mark.
class TListOnce {
 public:
  explicit TListOnce(TListGPObject& list) : list_(list), mark_(++lastMark_) {
    for (TGPObject* o : list.Raw()) {
      if (o != nullptr) o->collectionMark = mark_;
    }
  }
  void Add(TGPObject* o) {
    if (o->collectionMark == mark_) return;
    o->collectionMark = mark_;
    list_.Add(o);
  }

 private:
  static inline uint64_t lastMark_ = 0;
  TListGPObject& list_;
  uint64_t mark_;
};

}  // namespace

void TGPMap::RegisterObject(TListGPObject* list, TGPObject* object) {
  if (object == nullptr) return;
  std::vector<int>& registered = object->RegisteredCells();
  std::optional<TListOnce> collected;
  if (list != nullptr) collected.emplace(*list);
  for (int index : CoveredCells(*object, true)) {
    TListGPObject* cellObjects = cells_[static_cast<size_t>(index)]->AddObject(object);
    if (std::find(registered.begin(), registered.end(), index) == registered.end()) registered.push_back(index);
    if (cellObjects == nullptr || !collected) continue;
    for (TGPObject* other : cellObjects->Raw()) {
      if (other != object) collected->Add(other);
    }
  }
}

void TGPMap::UnregisterObject(TGPObject* object) {
  if (object == nullptr) return;
  // The cells it joined, also when it moved since: no cell keeps an object that left.
  std::vector<int>& registered = object->RegisteredCells();
  for (int index : CoveredCells(*object, true)) {
    if (std::find(registered.begin(), registered.end(), index) == registered.end()) registered.push_back(index);
  }
  for (int index : registered) {
    if (index >= 0 && index < GetCellCount()) cells_[static_cast<size_t>(index)]->RemoveObject(object);
  }
  registered.clear();
}

bool TGPMap::CollectNearby(TListGPObject* list, TGPObject* object) {
  if (list == nullptr) return false;
  list->Clear();
  if (object == nullptr) return true;
  TListOnce collected(*list);
  for (int index : CoveredCells(*object, false)) {
    for (TGPObject* other : cells_[static_cast<size_t>(index)]->Objects().Raw()) {
      if (other != object) collected.Add(other);
    }
  }
  return true;
}

}  // namespace gp
