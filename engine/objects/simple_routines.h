#pragma once
// The behaviour routines short enough to live with the orders: timed life (kind 13) and vanish
// (kind 20), and the effect clock they share with the other routines.
#include <cstdint>

#include "engine/util/geometry.h"

namespace gp {

class TGPObject;
class TListStructure;

// The class's effect clock in AddParamInt1 (duration low, elapsed high): true, with the clock
// reset, once the elapsed ticks reach the duration divided (or multiplied) by the difficulty's
// SuperSpeedup; otherwise one more tick is counted. An object without a description expires.
bool EffectClockExpired(TGPObject& object, bool multiplied = false);

void TimedLifeRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void VanishRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);

}  // namespace gp
