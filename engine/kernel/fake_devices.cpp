#include "engine/kernel/fake_devices.h"

#include <algorithm>
#include <stdexcept>

#include "engine/kernel/kernel.h"

namespace gp::fakes {

std::vector<std::string> TCallLog::Matching(const std::string& prefix) const {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (c.rfind(prefix, 0) == 0) out.push_back(c);
  }
  return out;
}

size_t TCallLog::Count(const std::string& call) const {
  return static_cast<size_t>(std::count(calls.begin(), calls.end(), call));
}

bool TFakeDrawDevice::RestoreSurfaces() {
  log_.Add("restore");
  return restoreSucceeds;
}

int TFakeDrawDevice::Present() {
  log_.Add("present");
  return 0;
}

void TFakeSoundBuffer::SetLooped(bool looped) {
  log_.Add("sound " + name_ + " loop " + (looped ? "1" : "0"));
  looped_ = looped;
}

void TFakeSoundBuffer::Set3DPosition(float x, float y, float z) {
  log_.Add("sound " + name_ + " at " + std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(z));
}

void TFakeSoundBuffer::Play() {
  if (throwOnPlay) throw std::runtime_error("play failed");
  if (clock != nullptr) clock->Advance(playDelayMs);
  log_.Add("sound " + name_ + " play");
}

void TFakeSoundBuffer::Stop() { log_.Add("sound " + name_ + " stop"); }

TFakeSoundBuffer* TFakeSoundRegistry::Get(const std::string& name) {
  if (!hasSounds) return nullptr;
  if (TFakeSoundBuffer* b = Buffer(name)) return b;
  buffers_.emplace_back(name, std::make_unique<TFakeSoundBuffer>(log_, name));
  TFakeSoundBuffer* b = buffers_.back().second.get();
  b->clock = clock;
  b->playDelayMs = playDelayMs;
  return b;
}

TFakeSoundBuffer* TFakeSoundRegistry::Buffer(const std::string& name) {
  for (auto& [n, b] : buffers_) {
    if (n == name) return b.get();
  }
  return nullptr;
}

ISoundBuffer* TFakeSoundRegistry::SoundByNumber(int classId, int number, TGPKernel&) {
  return Get("n" + std::to_string(classId) + ":" + std::to_string(number));
}

ISoundBuffer* TFakeSoundRegistry::SoundForObject(int classId, TGPStructure& object, TGPKernel&) {
  return Get("o" + std::to_string(classId) + ":" + object.Name());
}

void TFakeMidiPlayer::Poll() { log_.Add("music poll"); }
void TFakeMidiPlayer::SetLoop(bool loop) { log_.Add(std::string("music loop ") + (loop ? "1" : "0")); }
void TFakeMidiPlayer::SetAutoPlay(bool autoPlay) { log_.Add(std::string("music autoplay ") + (autoPlay ? "1" : "0")); }
bool TFakeMidiPlayer::Queue(const std::string& path, bool loop, int position) {
  log_.Add("music queue " + path + " " + (loop ? "1" : "0") + " " + std::to_string(position));
  return true;
}
void TFakeMidiPlayer::Play() { log_.Add("music play"); }
void TFakeMidiPlayer::Pause() { log_.Add("music pause"); }
void TFakeMidiPlayer::PauseIfPlaying() { log_.Add("music pause if playing"); }
void TFakeMidiPlayer::Stop() { log_.Add("music stop"); }
void TFakeMidiPlayer::SetEnabled(bool b) {
  enabled = b;
  log_.Add(std::string("music enabled ") + (b ? "1" : "0"));
}

// ---------------------------------------------------------------- objects

TFakeObject::TFakeObject(TCallLog& log, TGPStructure* owner, int classId, std::string name)
    : TGPStructure(owner, classId), log_(log) {
  name_ = std::move(name);
  tag = name_;
}

void TFakeObject::Hit(IGameObject* struck, IGameObject* hitter) {
  log_.Add("hit " + struck->AsStructure().Name() + " by " + hitter->AsStructure().Name());
}

void TFakeObject::RememberSound(ISoundBuffer*) { log_.Add(name_ + " remembers sound"); }

void TFakeObject::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  std::string s = "move " + name_ + " " + std::to_string(flag);
  if (list != nullptr) {
    s += " [";
    for (int i = 0; i < list->Count(); ++i) s += (i ? "," : "") + list->Items(i)->Name();
    s += "]";
  }
  log_.Add(s);
}

void TFakeObject::Draw() { log_.Add("draw " + name_); }

// ---------------------------------------------------------------- nations and crowds

TFakeNation::TFakeNation(TCallLog& log, TGPStructure* kernel, int classId)
    : TGPStructure(kernel, classId), log_(log) {}

TFakeNation::~TFakeNation() = default;

ICrowd* TFakeNation::Crowd() {
  if (!crowd_) crowd_ = std::make_unique<TFakeCrowd>(this);
  return crowd_.get();
}

void TFakeNation::ResetNation() {
  log_.Add("nation " + std::to_string(key_) + " reset");
  while (!objects.empty()) {
    TFakeObject* o = objects.front();
    if (kernel_ != nullptr) kernel_->ReleaseObject(kPoolObject, o);
    if (!objects.empty() && objects.front() == o) objects.erase(objects.begin());
  }
  if (crowd_) crowd_->ClearCrowd();
}

void TFakeNation::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  log_.Add("nation " + std::to_string(key_) + " move");
  for (size_t i = 0; i < objects.size(); ++i) objects[i]->Move(flag, rect, list);
}

void TFakeNation::Draw() { log_.Add("nation " + std::to_string(key_) + " draw"); }

void TFakeNation::Clear() {
  log_.Add("nation " + std::to_string(key_) + " clear");
  while (!objects.empty()) {
    TFakeObject* o = objects.front();
    if (kernel_ != nullptr) kernel_->ReleaseObject(kPoolObject, o);
    if (!objects.empty() && objects.front() == o) objects.erase(objects.begin());
  }
  TGPStructure::Clear();
}

void TFakeCrowd::Select(IGameObject* object, bool add) {
  if (std::find(members.begin(), members.end(), object) == members.end()) {
    if (!add) members.clear();
    members.push_back(object);
  }
}

void TFakeCrowd::Deselect(IGameObject* object, bool single) {
  if (!single) {
    members.clear();
    return;
  }
  members.erase(std::remove(members.begin(), members.end(), object), members.end());
}

// ---------------------------------------------------------------- map and cursor

TFakeMap::TFakeMap(TCallLog& log, TGPStructure* kernel) : TGPStructure(kernel, 0), log_(log) {}

void TFakeMap::ScrollBy(int dx, int dy) {
  origin.x = std::clamp(origin.x + dx, 0, maxOrigin.x);
  origin.y = std::clamp(origin.y + dy, 0, maxOrigin.y);
  log_.Add("map scroll " + std::to_string(dx) + "," + std::to_string(dy));
}

void TFakeMap::ClearMap() { log_.Add("map clear"); }
void TFakeMap::SetBackgroundClass(int classId) { log_.Add("map background " + std::to_string(classId)); }

void TFakeMap::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  log_.Add("map move");
}

void TFakeMap::Draw() { log_.Add("map draw"); }

void TFakeCursor::SetCursorKind(int k) {
  kind = k;
  log_.Add("cursor kind " + std::to_string(k));
}

void TFakeCursor::Draw() { log_.Add("cursor draw"); }

// ---------------------------------------------------------------- widgets

TFakeWidget::TFakeWidget(TCallLog& log, TGPStructure* kernel, std::string name, bool exact)
    : TGPStructure(kernel, 0), exactForm(exact), log_(log) {
  name_ = std::move(name);
  visible_ = false;
}

void TFakeWidget::Move(uint8_t flag, const TRect& rect, TListStructure* list) {
  TGPStructure::Move(flag, rect, list);
  log_.Add("form " + name_ + " move");
}

void TFakeWidget::Draw() {
  log_.Add("form " + name_ + " draw");
  if (onDraw) onDraw();
}

void TFakeWidget::Show(TGPStructure* opener, uint8_t state) {
  ++shows;
  log_.Add("form " + name_ + " show " + (opener ? opener->Name() : "-") + " " + std::to_string(state));
  visible_ = true;
}

void TFakeWidget::Hide() {
  ++hides;
  log_.Add("form " + name_ + " hide");
  visible_ = false;
}

void TFakeWidget::Click(TGPStructure* opener, uint8_t state) {
  ++clicks;
  log_.Add("form " + name_ + " click " + (opener ? opener->Name() : "-") + " " + std::to_string(state));
}

// ---------------------------------------------------------------- pool

TFakePool::~TFakePool() = default;

TGPStructure* TFakePool::Take(TGPStructure* owner, int classId, bool respectLimit) {
  log_.Add("pool " + std::to_string(kind_) + " take " + std::to_string(classId) + (respectLimit ? " limit" : ""));
  for (auto it = pooled.begin(); it != pooled.end(); ++it) {
    if ((*it)->ClassId() == classId) {
      TGPStructure* s = *it;
      pooled.erase(it);
      s->SetOwner(owner);
      return s;
    }
  }
  created.push_back(std::make_unique<TFakeObject>(log_, owner, classId, "p" + std::to_string(created.size())));
  created.back()->poolKind = static_cast<TPoolKind>(kind_);
  return created.back().get();
}

void TFakePool::Put(TGPStructure* structure) {
  if (std::find(pooled.begin(), pooled.end(), structure) != pooled.end()) return;
  log_.Add("pool " + std::to_string(kind_) + " put " + structure->Name());
  pooled.push_back(structure);
  if (auto* o = dynamic_cast<TFakeObject*>(structure)) {
    if (auto* n = dynamic_cast<TFakeNation*>(o->nation)) {
      n->objects.erase(std::remove(n->objects.begin(), n->objects.end(), o), n->objects.end());
    }
  }
  if (structure->Owner() != nullptr) {
    if (TListStructure* attached = structure->Owner()->Attached()) attached->Remove(structure);
  }
}

void TFakePool::Clear() {
  log_.Add("pool " + std::to_string(kind_) + " clear");
  for (TGPStructure* s : pooled) {
    created.erase(std::remove_if(created.begin(), created.end(), [s](const auto& p) { return p.get() == s; }),
                  created.end());
  }
  pooled.clear();
}

}  // namespace gp::fakes
