#include "engine/world/world_classes.h"

#include "engine/core/game_data.h"
#include "engine/core/sprite.h"
#include "engine/objects/game_object.h"
#include "engine/objects/general_object.h"
#include "engine/world/map.h"

namespace gp {

void RegisterWorldClasses() {
  for (const reflect::ClassInfo* info :
       {&TGPStructure::StaticClass(), &TGPSprite::StaticClass(), &TGPMoveSprite::StaticClass(),
        &TGPObject::StaticClass(), &TGPMap::StaticClass(), &TGPMapElement::StaticClass(), &TGPField::StaticClass(),
        &TGPGeneralObject::StaticClass()}) {
    reflect::RegisterClass(*info);
  }
}

}  // namespace gp
