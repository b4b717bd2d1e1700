#pragma once
// The prize and spawn tables the game builds from the level's object descriptions, and the
// look-ups that pick a class from them with a random number.
#include <cstdint>
#include <vector>

namespace gp {

class TGPKernel;
class TGPObject;

struct TTableRecord {
  int32_t kind = 0;
  int32_t low = 0;
  int32_t high = 0;
  int32_t effect = 0;
  int32_t classId = -1;
};

struct TObjectTables {
  std::vector<TTableRecord> prizes;
  std::vector<TTableRecord> spawns;
};
// The process-wide tables (main thread only).
TObjectTables& ObjectTables();

// The prize class for a struck object and a random number, or -1 (see the engine notes).
int PickPrizeClass(const TGPObject* object, int number, bool check);
// The class of the first spawn record with low <= number <= high, or -1.
int PickSpawnClass(int number);

}  // namespace gp
