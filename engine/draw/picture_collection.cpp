#include "engine/draw/picture_collection.h"

#include <algorithm>

#include "engine/util/errors.h"

namespace gp {

TPictureCollectionItem::TPictureCollectionItem(TPictureCollection* collection)
    : THashCollectionItem(collection), owner_(collection) {}

TPictureCollectionItem::~TPictureCollectionItem() = default;

void TPictureCollectionItem::EnsureSurface() {
  if (surface_ == nullptr) surface_ = std::make_unique<TDirectDrawSurface>(owner_ != nullptr ? owner_->Device() : nullptr);
  surface_->SetName(Name());
}

void TPictureCollectionItem::LoadFromFile(const std::string& path) {
  EnsureSurface();
  surface_->LoadFromFile(path);
}

void TPictureCollectionItem::LoadFromStream(TStream& stream) {
  EnsureSurface();
  surface_->LoadFromStream(stream);
}

void TPictureCollectionItem::SetRestoreEvent(TDirectDrawSurface::TRestoreEvent event) {
  EnsureSurface();
  surface_->SetRestoreEvent(std::move(event));
}

void TPictureCollectionItem::BuildFrames() {
  frames_.clear();
  columns_ = rows_ = 0;
  if (surface_ == nullptr || surface_->Empty()) throw EPictureCollectionItemError(CannotBeMade(Name()));
  int width = PatternWidth, height = PatternHeight;
  if (width > 0 && height > 0) {
    columns_ = surface_->Width() / width;
    rows_ = surface_->Height() / height;
  } else {
    width = surface_->Width();
    height = surface_->Height();
    columns_ = rows_ = 1;
  }
  if (columns_ == 0 || rows_ == 0) {
    columns_ = rows_ = 0;
    throw EPictureCollectionItemError(CannotBeMade(Name()));
  }
  frames_.reserve(static_cast<size_t>(columns_) * static_cast<size_t>(rows_));
  for (int row = 0; row < rows_; ++row) {
    for (int column = 0; column < columns_; ++column) {
      const int left = column * width, top = row * height;
      frames_.push_back(TPictureFrame{surface_.get(), TRect{left, top, left + width, top + height}});
    }
  }
  if (Transparent) surface_->SetTransparentColor(TransparentColor);
  surface_->SetTransparent(Transparent);
}

const TPictureFrame& TPictureCollectionItem::Frame(int index) const {
  CheckListIndex(index, FrameCount());
  return frames_[static_cast<size_t>(index)];
}

void TPictureCollectionItem::DrawFrame(TDirectDrawSurface* destination, int x, int y, int frame) {
  if (destination == nullptr || frame < 0 || frame >= FrameCount()) return;
  const TPictureFrame& f = frames_[static_cast<size_t>(frame)];
  destination->Draw(x, y, f.rect, f.surface, f.surface->Transparent());
}

void TPictureCollectionItem::DrawRect(TDirectDrawSurface* destination, const TRect& rect, int x, int y) {
  if (destination == nullptr || surface_ == nullptr) return;
  destination->Draw(x, y, rect, surface_.get(), surface_->Transparent());
}

TPictureCollection::~TPictureCollection() { Clear(); }

TPictureCollectionItem* TPictureCollection::Add(const std::string& name) {
  owned_.push_back(std::make_unique<TPictureCollectionItem>(this));
  TPictureCollectionItem* item = owned_.back().get();
  item->SetName(name);
  if (item->Index() < 0) AddHash(item);  // an empty name is not re-filed by SetName
  return item;
}

void TPictureCollection::Delete(TPictureCollectionItem* item) {
  auto it = std::find_if(owned_.begin(), owned_.end(), [item](const auto& p) { return p.get() == item; });
  if (it == owned_.end()) return;
  auto doomed = std::move(*it);
  owned_.erase(it);
}

void TPictureCollection::Clear() {
  auto doomed = std::move(owned_);
  owned_.clear();
  doomed.clear();
}

TPictureCollectionItem* TPictureCollection::Find(const std::string& name) const {
  return static_cast<TPictureCollectionItem*>(THashCollection::Find(name));
}

}  // namespace gp
