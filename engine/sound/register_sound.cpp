#include "engine/sound/register_sound.h"

#include <exception>
#include <memory>

#include "engine/data/resource.h"
#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"
#include "engine/util/text.h"

namespace gp {
namespace {

void ReadHead(TStream& stream, std::array<int32_t, 7>& bases) {
  for (int32_t& b : bases) b = stream.ReadInt32();
}

}  // namespace

void TDXRegisterSound::LoadSoundList(TGPResource* archive) {
  enabled_ = false;
  list_.clear();
  bases_ = {};
  if (archive != nullptr) {
    if (!archive->SeekItem(kListCollection, kListItem)) return;
    ReadHead(*archive, bases_);
    ReadStringListText(*archive, list_);
  } else {
    const std::optional<std::string> path = ResourceFilePath(Folders().sound, kSoundListFileName);
    if (!path) throw EFOpenError("Cannot open file \"" + Folders().sound + kSoundListFileName + "\".");
    TFileStream file(*path, fm::OpenRead);
    ReadHead(file, bases_);
    std::string text(static_cast<size_t>(file.Remaining()), '\0');
    file.ReadBuffer(text.data(), static_cast<int64_t>(text.size()));
    for (std::string& line : SplitLines(text)) list_.push_back(std::move(line));
  }
  enabled_ = true;
}

TWaveCollectionItem* TDXRegisterSound::GetSound(int classId, int event, TGPKernel& kernel) {
  if (!enabled_) {
    kernel.SoundState().soundOn = false;
    return nullptr;
  }
  const int number = soundNumber ? soundNumber(classId, event) : -1;
  const std::string key = std::to_string(number);
  if (TWaveCollectionItem* known = FindSound(key)) return known;
  TGPResource* archive = kernel.ResourceArchive();
  try {
    return LoadSound(key, number, archive);
  } catch (...) {
    kernel.SoundState().soundPresent = false;
    throw;
  }
}

TWaveCollectionItem* TDXRegisterSound::LoadSound(const std::string& key, int number, TGPResource* archive) {
  TWaveCollectionItem* item = &NewItem();
  try {
    CheckListIndex(number, static_cast<long long>(list_.size()));
    const std::string& name = list_[static_cast<size_t>(number)];
    std::unique_ptr<TFileStream> file;
    TStream* source = archive;
    if (archive != nullptr) {
      if (!archive->SeekItem(kWaveCollection, name)) source = nullptr;
    } else {
      std::optional<std::string> path = ExistingResourceFile(Folders().sound, name);
      if (!path) path = ExistingResourceFile(Folders().sound, name, ".wav");
      if (path) {
        file = std::make_unique<TFileStream>(*path, fm::OpenRead);
        source = file.get();
      }
    }
    if (source == nullptr) {  // the list names nothing there: looked up again next time
      FreeItem(item);
      return nullptr;
    }
    item->SetName(key);
    item->LoadFromStream(*source);
    item->SetVolume(GetVolume());
    return item;
  } catch (...) {
    FreeItem(item);
    throw;
  }
}

ISoundBuffer* TDXRegisterSound::Contained(int classId, int event, TGPKernel& kernel) {
  try {
    return GetSound(classId, event, kernel);
  } catch (const std::exception& e) {
    kernel.LogEvent("TDXRegisterSound", e.what());
  } catch (...) {
    kernel.LogEvent("TDXRegisterSound", "Unknown error while loading a sound");
  }
  return nullptr;
}

ISoundBuffer* TDXRegisterSound::SoundByNumber(int classId, int number, TGPKernel& kernel) {
  return Contained(classId, number, kernel);
}

ISoundBuffer* TDXRegisterSound::SoundForObject(int classId, TGPStructure& object, TGPKernel& kernel) {
  auto* gameObject = dynamic_cast<IGameObject*>(&object);
  return Contained(classId, gameObject != nullptr ? gameObject->AnimationCondition() : 0, kernel);
}

}  // namespace gp
