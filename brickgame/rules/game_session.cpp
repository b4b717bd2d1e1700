#include "brickgame/rules/game_session.h"

#include "engine/core/game_data.h"

namespace glendrix {

int32_t VariableValue(gp::TGPField* field) {
  if (field == nullptr) return 0;
  try {
    return gp::VariantToInt(field->GetValue());
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace glendrix
