#include "engine/objects/simple_routines.h"

#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"

namespace gp {

bool EffectClockExpired(TGPObject& object, bool multiplied) {
  TGPGeneralObject* g = object.General();
  if (g == nullptr) return true;
  const uint32_t packed = static_cast<uint32_t>(g->AddParamInt1);
  const int16_t duration = static_cast<int16_t>(packed & 0xFFFF);
  const uint16_t elapsed = static_cast<uint16_t>(packed >> 16);
  const double factor = SuperSpeedup(GameDifficulty(object.Kernel()));
  const double limit = multiplied ? duration * factor : duration / factor;
  if (elapsed >= limit) {
    g->AddParamInt1 = static_cast<int32_t>(packed & 0xFFFF);
    return true;
  }
  g->AddParamInt1 = static_cast<int32_t>((packed & 0xFFFF) | (static_cast<uint32_t>(elapsed + 1) << 16));
  return false;
}

void TimedLifeRoutine(TGPObject& object, uint8_t, const TRect&, TListStructure*) {
  if (!EffectClockExpired(object)) return;
  object.EndCurrentOrder();
  object.SetKilled(true);
}

void VanishRoutine(TGPObject& object, uint8_t, const TRect&, TListStructure*) { object.SetKilled(true); }

}  // namespace gp
