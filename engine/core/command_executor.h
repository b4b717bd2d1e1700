#pragma once
// The executor of the command line's entries.
#include "engine/core/execute_line.h"
#include "engine/core/structure.h"
#include "engine/sound/application_list_for_sound.h"

namespace gp {

class TGPKernel;

class TGP_CMD0 : public TGPStructure {
 public:
  // Sound playing that takes longer than this degrades sound.
  static constexpr uint32_t kSoundDelayLimitMs = 130;

  TGP_CMD0(TGPStructure* owner, int classId) : TGPStructure(owner, classId) {}
  // Marks the entry executed and carries it out; false for the kinds it knows, true otherwise.
  bool Execute(TCommandEntry& entry);
  TAplicationListForSound& SoundList() { return soundList_; }

 private:
  void Scroll(const TCommandEntry& entry);
  void Select(const TCommandEntry& entry);
  void PlaySound(const TCommandEntry& entry);
  void PlayWidgetMusic(TGPStructure* widget);

  TAplicationListForSound soundList_;
};

}  // namespace gp
