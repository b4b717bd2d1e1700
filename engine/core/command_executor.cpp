#include "engine/core/command_executor.h"

#include <exception>

#include "engine/kernel/kernel.h"

namespace gp {

bool TGP_CMD0::Execute(TCommandEntry& entry) {
  entry.executed = true;
  TGPKernel* kernel = Kernel();
  switch (entry.kind) {
    case kCmdScroll:
      Scroll(entry);
      return false;
    case kCmdSelect:
      Select(entry);
      return false;
    case kCmdEndLevel:
      if (kernel) kernel->ClearNations();
      return false;
    case kCmdNextLevel:
      if (kernel) kernel->FireNextLevel();
      return false;
    case kCmdLastLevel:
      if (kernel) kernel->LastLevel();
      return false;
    case kCmdSound:
      PlaySound(entry);
      return false;
    case kCmdClick:
      if (TGPStructure* widget = entry.target.Get()) {
        widget->Click(entry.second.Get(), static_cast<uint8_t>(entry.a));
        PlayWidgetMusic(widget);
      }
      return false;
    case kCmdHide:
      if (TGPStructure* widget = entry.target.Get()) widget->Hide();
      return false;
    case kCmdPress:
      if (TGPStructure* widget = entry.target.Get()) {
        widget->Show(entry.second.Get(), static_cast<uint8_t>(entry.b));
        PlayWidgetMusic(widget);
      }
      return false;
    default:
      return true;
  }
}

void TGP_CMD0::PlayWidgetMusic(TGPStructure* widget) {
  TGPKernel* kernel = Kernel();
  if (kernel == nullptr) return;
  const std::string file = widget->MIDIFile();
  if (!file.empty() && kernel->PlayMusic(file, 1, false)) kernel->PollMusic();
}

void TGP_CMD0::Scroll(const TCommandEntry& entry) {
  TGPKernel* kernel = Kernel();
  const int dx = entry.a, dy = entry.b;
  if (dx == 0 && dy == 0) return;
  if (kernel == nullptr || kernel->Map() == nullptr) return;
  IGameMap* map = kernel->Map();
  const TPoint before = map->ScrollOrigin();
  map->ScrollBy(dx, dy);
  if (entry.c == 0 || map->ScrollOrigin() == before) return;
  int kind = -1;
  if (dx < 0 && dy == 0) kind = 6;
  else if (dx > 0 && dy == 0) kind = 7;
  else if (dx == 0 && dy < 0) kind = 8;
  else if (dx == 0 && dy > 0) kind = 9;
  if (kind >= 0 && kernel->Mouse() != nullptr) {
    kernel->Mouse()->widgetUnder.Reset();
    kernel->SetCursorKind(kind);
  }
}

void TGP_CMD0::Select(const TCommandEntry& entry) {
  TGPKernel* kernel = Kernel();
  if (kernel == nullptr || kernel->selectionMode != 2) return;
  auto* object = dynamic_cast<IGameObject*>(entry.target.Get());
  if (object == nullptr || object->Nation() == nullptr) return;
  const bool add = entry.a != 0;
  auto crowdOf = [](IGameObject* o) { return o->Nation() ? o->Nation()->Crowd() : nullptr; };
  auto joinOwnCrowd = [&](IGameObject* o, bool withAdd) {
    if (ICrowd* crowd = crowdOf(o)) crowd->Select(o, withAdd);
  };

  TGPStructure* current = kernel->selection.Get();
  if (current == nullptr) {
    joinOwnCrowd(object, true);
    kernel->selection = &object->AsStructure();
    return;
  }
  auto* selectedObject = dynamic_cast<IGameObject*>(current);
  auto* selectedCrowd = dynamic_cast<ICrowd*>(current);
  if (selectedObject == object) {
    if (ICrowd* crowd = crowdOf(object)) crowd->Deselect(object, true);
    kernel->selection.Reset();
    return;
  }
  INation* selectedNation = selectedObject ? selectedObject->Nation() : selectedCrowd ? selectedCrowd->Nation() : nullptr;
  if (selectedNation == object->Nation()) {
    joinOwnCrowd(object, add);
    if (add) {
      if (ICrowd* crowd = crowdOf(object)) kernel->selection = &crowd->AsStructure();
    } else {
      kernel->selection = &object->AsStructure();
    }
    return;
  }
  if (selectedObject != nullptr) {
    if (ICrowd* crowd = crowdOf(selectedObject)) crowd->Deselect(selectedObject, true);
  } else if (selectedCrowd != nullptr) {
    selectedCrowd->ClearCrowd();
  }
  joinOwnCrowd(object, true);
  kernel->selection = &object->AsStructure();
}

void TGP_CMD0::PlaySound(const TCommandEntry& entry) {
  TGPKernel* kernel = Kernel();
  if (kernel == nullptr) return;
  TSoundState& state = kernel->SoundState();
  ISoundRegistry* registry = kernel->SoundRegistry();
  if (!state.soundPresent || !state.soundOn || registry == nullptr) return;

  TGPStructure* owner = entry.second.Get();
  auto* ownerObject = dynamic_cast<IGameObject*>(owner);
  const int classId = owner != nullptr ? owner->ClassId() : -1;
  const bool loop = (entry.c & 0xFF) != 0;
  if (loop && ownerObject != nullptr && ownerObject->Killed()) return;

  ISoundBuffer* sound = nullptr;
  if (entry.soundByNumber) {
    sound = registry->SoundByNumber(classId, entry.soundNumber, *kernel);
  } else if (TGPStructure* source = entry.target.Get()) {
    sound = registry->SoundForObject(classId, *source, *kernel);
  }
  if (sound == nullptr) return;

  if (entry.c == 0 || entry.d != 0) {
    ISoundDevice* device = kernel->SoundDevice();
    try {
      if (sound->Looped() != loop) sound->SetLooped(loop);
      // The post's screen position; the sound device maps it into its 3-D space.
      sound->Set3DPosition(static_cast<float>(entry.a), static_cast<float>(entry.b), 0.0f);
      const uint32_t start = kernel->Clock().NowMs();
      sound->Play();
      if (loop && ownerObject != nullptr) ownerObject->RememberSound(sound);
      const uint32_t took = platform::TicksBetween(start, kernel->Clock().NowMs());
      if (took > kSoundDelayLimitMs) {
        if (device != nullptr && device->Is3D()) {
          device->Set3D(false);
          kernel->LogEvent("TGP_CMD0", "3D Sound is disabled. Sound processing delay is " + std::to_string(took) + ".");
        } else {
          kernel->LogEvent("TGP_CMD0", "Attempt to disable sound. Processing delay is " + std::to_string(took) + ".");
          state.soundOn = false;
        }
      }
    } catch (const std::exception&) {
      if (device != nullptr && device->Is3D()) {
        device->Set3D(false);
      } else {
        state.soundOn = false;
      }
    }
  } else {
    sound->SetLooped(false);
  }
}

}  // namespace gp
