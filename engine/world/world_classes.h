#pragma once
// Registers the world's structures for creation and look-up by class name: TGPStructure,
// TGPSprite, TGPMoveSprite, TGPObject, TGPMap, TGPMapElement, TGPField and TGPGeneralObject.
// Idempotent.
namespace gp {

void RegisterWorldClasses();

}  // namespace gp
