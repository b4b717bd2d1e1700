#include "engine/behaviour/behaviour.h"

#include "engine/objects/order.h"

namespace gp {

void InstallBehaviourRoutines() {
  SetBehaviourRoutine(3, &PaddleSteeringRoutine);
  SetBehaviourRoutine(4, &BallRoutine);
  SetBehaviourRoutine(5, &FallingPrizeRoutine);
  SetBehaviourRoutine(6, &ShotRoutine);
  SetBehaviourRoutine(7, &WandererRoutine);
  SetBehaviourRoutine(8, &BottomGuardRoutine);
  SetBehaviourRoutine(9, &ChaserRoutine);
  SetBehaviourRoutine(10, &TurningDrifterRoutine);
  SetBehaviourRoutine(11, &EmergeRoutine);
  SetBehaviourRoutine(12, &BrickBuilderRoutine);
  SetBehaviourRoutine(14, &DeflectorFieldRoutine);
  SetBehaviourRoutine(15, &HomingRoutine);
  SetBehaviourRoutine(16, &RiseRoutine);
  SetBehaviourRoutine(17, &TimedGuardRoutine);
  SetBehaviourRoutine(18, &FallRoutine);
  SetBehaviourRoutine(19, &BrickLayerRoutine);
  SetBehaviourRoutine(21, &DrillRoutine);
}

}  // namespace gp
