#pragma once
// Falling prizes (order kind 5): the catch and the numbered prize effects.
#include "engine/objects/object_list.h"

namespace gp {

class TGPObject;

// The effect number (0..255) the level's prize table gives a prize class: the low byte of the
// first matching record, where the collectable prizes 124..130 share one record; 0 without one.
int PrizeEffectOf(int classId);
// Catches the prize with the catcher, or with the last paddle in the list that overlaps it:
// runs its effect, scores it and destroys it. False when nothing caught it or the effect found
// nothing to do (the prize then stays).
bool PrizeCaught(const TListGPObject& list, TGPObject* catcher, TGPObject& prize);
// Runs effect `effect` of a prize caught by `catcher`; false when it ended the catch early.
bool RunPrizeEffect(int effect, TGPObject& catcher, TGPObject& prize);

}  // namespace gp
