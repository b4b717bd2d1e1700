#pragma once
// The drawing wrapper's exceptions and result codes.
#include "engine/core/shared_routines.h"

namespace gp {

// Device set-up.
class EDirectDrawError : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};
// Surfaces: "%s cannot be made", "Image '%s' not found".
class EDirectDrawSurfaceError : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};
// Picture items: "%s cannot be made".
class EPictureCollectionItemError : public EDirectXError {
 public:
  using EDirectXError::EDirectXError;
};

// Results of drawing and presenting.
enum TDrawResult : int {
  kDrawOk = 0,
  kDrawSurfaceLost = 1,      // the surface lost its memory; restored at the next frame
  kDrawInvalidPointer = 2,   // no surface to draw on or present
  kDrawFailed = 3,           // the display refused the frame for another reason
};

// "%s cannot be made" filled with `what`.
inline std::string CannotBeMade(const std::string& what) { return what + " cannot be made"; }

}  // namespace gp
