#pragma once

namespace Vexa {

// The draw mode passed to every drawing operation.
enum BlendMode : int {
  BLENDMODE_NORMAL = 0,    // replace or alpha-blend
  BLENDMODE_ADDITIVE = 1,  // saturating add
};

}  // namespace Vexa
