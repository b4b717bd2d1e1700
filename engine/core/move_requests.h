#pragma once
// Move (collision) requests that behaviour routines post while objects move; the kernel resolves
// them after every nation and the map moved, in the same game step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/kernel/handles.h"
#include "engine/util/geometry.h"

namespace gp {

class TGPStructure;
class IGameObject;

struct TAskMove {
  THandle<TGPStructure> mover;
  THandle<TGPStructure> other;
  uint8_t active = 0;
  TRect first;   // stored for the requester; the resolution does not read them
  TRect second;
};

// A pool of request records with an in-use count: records are reused, never freed before the list.
class TListAskMove {
 public:
  TAskMove& NewRequest();
  void PostMoveRequest(TGPStructure* mover, TGPStructure* other, const TRect& rect1, const TRect& rect2);
  void ResetRequests();
  int InUse() const { return inUse_; }
  int Capacity() const { return static_cast<int>(records_.size()); }
  TAskMove& Item(int i) { return *records_.at(static_cast<size_t>(i)); }

 private:
  std::vector<std::unique_ptr<TAskMove>> records_;
  int inUse_ = 0;
};

// True for the ball classes (62..67 and 69).
bool IsBallClass(int classId);

// Hands every mover the objects it struck: first the ordinary requests (several struck objects
// reach the mover at once; a ball hits all but the first of them), then the requests whose other
// object is the paddle (condition 4), once for each pair. Resets the requests at the end.
void ResolveMoveRequests(TListAskMove& requests);

}  // namespace gp
