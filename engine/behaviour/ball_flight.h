#pragma once
// The parts of the ball's routine (order kind 4) that the move-request pass and the tests reach.
#include <vector>

#include "engine/util/geometry.h"

namespace gp {

class TGPObject;

// Fills the shared list with the objects the ball runs into; with queue each one becomes a move
// request for the kernel. An exploding ball sets off the bricks around it. True when any remain.
bool CollectForMoveRequests(TGPObject& ball, bool queue);
// Bounces the ball off the struck objects (one reflection each) and hits them; area is the union
// of their rectangles. The list is emptied at the end (and by a catch).
void ResolveHits(TGPObject& ball, const TRect& area, std::vector<TGPObject*>& struck);
// The bounce off the paddle: catch, offset rule, speed-up and spin. True when the paddle caught
// the ball.
bool PaddleBounce(TGPObject& ball, TGPObject& paddle, int normal);
// A wanderer with a packed class parameter curves, redirects or speeds the ball.
void MonsterReaction(TGPObject& ball, TGPObject& monster);
// Walls, mirror mode and the bottom wall after a step; true for a bounce.
bool WallBounce(TGPObject& ball);

}  // namespace gp
