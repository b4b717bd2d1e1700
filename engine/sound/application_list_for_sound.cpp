#include "engine/sound/application_list_for_sound.h"

#include "engine/util/errors.h"

namespace gp {

ISoundBuffer* TAplicationListForSound::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<size_t>(index)].get();
}

}  // namespace gp
