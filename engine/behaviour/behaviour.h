#pragma once
// The behaviour routines of the order kinds: paddle steering (3), ball (4), falling prize (5),
// shot (6), wanderer (7), bottom guard (8), chaser (9), turning drifter (10), emerge (11), brick
// builder (12), deflector field (14), homing (15), rise (16), timed guard (17), fall (18), brick
// layer (19) and drill (21). Kinds 13 and 20 live with the orders; 0-2 run nothing.
#include <cstdint>

#include "engine/util/geometry.h"

namespace gp {

class TGPObject;
class TListStructure;

// Stores every routine above in the order kinds' table (idempotent).
void InstallBehaviourRoutines();

void PaddleSteeringRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void BallRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void FallingPrizeRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void ShotRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void WandererRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void BottomGuardRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void ChaserRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void TurningDrifterRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void EmergeRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void BrickBuilderRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void DeflectorFieldRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void HomingRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void RiseRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void TimedGuardRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void FallRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void BrickLayerRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);
void DrillRoutine(TGPObject& object, uint8_t pass, const TRect& area, TListStructure* list);

}  // namespace gp
