#pragma once
// What the behaviour routines share: the playfield constants, the program-wide values the rules
// read and write, the one object list the routines fill, and the small routines several of them
// call (turning, reflecting, collecting neighbours, posting sounds, the map and nation look-ups).
#include <functional>

#include "engine/objects/object_list.h"
#include "engine/util/geometry.h"

namespace gp {

class TGPKernel;
class TGPNation;
class TGPObject;

// Program-wide playfield values (the level sets bottomY and freezeTime).
struct TPlayfield {
  int bottomY = 490;       // the paddle's line
  int mirrorHeight = 512;
  int fieldWidth = 576;    // the visible field
  int freezeTime = 100;    // ticks a frozen paddle stays frozen
  int randomRange = 1000;  // prize and spawn tables
  int livesBonus = 5;      // a complete set of collectable letters
  int wandererFloor() const { return bottomY - 110; }
};
TPlayfield& Playfield();

// Values the behaviour routines share with the game's rules.
struct TBehaviourState {
  bool ballReturned = true;   // set when a ball is lost, cleared by a paddle bounce
  int ballHitCounter = 0;     // paddle bounces
  int bottomWallCounter = 0;  // ticks the bottom wall has been up
  bool mouseControl = false;  // the paddle follows the mouse
  int bonusLives = 0;         // lives won with complete letter sets
};
TBehaviourState& BehaviourState();

// The one list the routines clear and refill; valid only within one routine call.
TListGPObject& SharedObjects();

// Turns the object towards (dx, dy) by the difference over steps + 1 (snapping within 7 steps);
// returns the difference of the target and the old direction.
int TurnTowards(TGPObject& object, double dx, double dy, int steps);
// Mirrors a direction about a normal; a normal near a diagonal becomes the direction itself.
int ReflectAbout(int normal, int direction);
// Distance of the two objects' pattern centres.
double CentreDistance(const TGPObject& a, const TGPObject& b);
// Fills the shared list with the objects in the map cells the object covers for which the
// predicate (the object's bounds, the object, the other) holds; true when any remain.
using TTouchPredicate = std::function<bool(const TRect& bounds, TGPObject& object, TGPObject& other)>;
bool CollectTouching(TGPObject& object, const TTouchPredicate& predicate);
// Posts sound n of the object at its centre on the kernel's command line.
void PostSoundAt(TGPObject& object, int n);

// --- map and nations ---
void TakeOutOfMap(TGPObject& object);
// Registers the object in the map again; with collect the shared list is refilled with the
// objects in its cells.
void RegisterInMap(TGPObject& object, bool collect);
// The map's pixel size (the visible field without a map).
TPoint MapPixels(const TGPKernel* kernel);
TRect MapRect(const TGPKernel* kernel);
bool MapHasKind(const TGPKernel* kernel, uint32_t bits);
// The nation with the key, or nullptr; never creates one.
TGPNation* FindNation(TGPKernel* kernel, int key);
// The first class-1 object of the paddle nation, or nullptr.
TGPObject* KernelPaddle(TGPKernel* kernel);
// A random live brick of the brick nation; EListError "List index out of bounds" without one.
TGPObject* RandomLiveBrick(TGPKernel* kernel);

// --- small object helpers ---
// Sets or clears kind bits (SetKind with a positive or negative value).
void SetFlags(TGPObject& object, uint32_t bits, bool on);
// Changes the class keeping the frame row.
void ChangeClassKeepingFrame(TGPObject& object, int classId);
// The current animation's packed parameter word, 0 without an animation.
int32_t ClassParam(const TGPObject& object);
void SetClassParam(TGPObject& object, int32_t value);
// Resets the class's effect clock (the elapsed half of AddParamInt1).
void ResetEffectClock(TGPObject& object);
// Keeps DGCSpeed at least DGCMinSpeed.
void SpeedFloor(TGPObject& object);
// Turns by a rounded signed random amount.
void TurnByRandom(TGPObject& object, int n, double d);
void StopSound(TGPObject* object);
void Destroy(TGPObject& object);  // killed, order phase 5, order ended
// Adds to an integer game variable, clamped to 32 bits; nothing for a missing variable.
class TGPField;
void AddToVariable(TGPField* field, int64_t amount);

}  // namespace gp
