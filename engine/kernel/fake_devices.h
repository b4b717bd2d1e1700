#pragma once
// Recording stand-ins for the kernel's devices and world, for tests of the engine and the game:
// every call is appended to a shared log, in order.
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/devices.h"
#include "engine/kernel/pools.h"
#include "engine/kernel/world.h"
#include "platform/clock.h"

namespace gp::fakes {

// One log that every fake appends to.
struct TCallLog {
  std::vector<std::string> calls;
  bool enabled = true;  // long runs switch the log off
  void Add(std::string call) {
    if (enabled) calls.push_back(std::move(call));
  }
  void Clear() { calls.clear(); }
  // The calls that start with `prefix`, in order.
  std::vector<std::string> Matching(const std::string& prefix) const;
  size_t Count(const std::string& call) const;
};

class TFakeDrawDevice : public IDrawDevice {
 public:
  explicit TFakeDrawDevice(TCallLog& log) : log_(log) {}
  bool RestoreSurfaces() override;
  int Present() override;
  TRect DisplayRect() const override { return display; }
  TDirectDrawSurface* BackSurface() override { return back; }
  bool restoreSucceeds = true;
  TDirectDrawSurface* back = nullptr;  // a surface the test draws on, or none
  TRect display{0, 0, 800, 600};

 private:
  TCallLog& log_;
};

class TFakeSoundBuffer : public ISoundBuffer {
 public:
  TFakeSoundBuffer(TCallLog& log, std::string name) : log_(log), name_(std::move(name)) {}
  bool Looped() const override { return looped_; }
  void SetLooped(bool looped) override;
  void Set3DPosition(float x, float y, float z) override;
  void Play() override;
  void Stop() override;
  uint32_t playDelayMs = 0;           // the clock advances this much while playing
  platform::FakeClock* clock = nullptr;
  bool throwOnPlay = false;

 private:
  TCallLog& log_;
  std::string name_;
  bool looped_ = false;
};

class TFakeSoundDevice : public ISoundDevice {
 public:
  bool Is3D() const override { return is3D; }
  void Set3D(bool on) override { is3D = on; }
  void Set3DMapping(int, int, double, double, double, int) override {}
  int BufferCount() const override { return 0; }
  bool is3D = true;
};

// Sounds by number: one buffer per (class, number); sounds of objects: one per object.
class TFakeSoundRegistry : public ISoundRegistry {
 public:
  explicit TFakeSoundRegistry(TCallLog& log) : log_(log) {}
  ISoundBuffer* SoundByNumber(int classId, int number, TGPKernel& kernel) override;
  ISoundBuffer* SoundForObject(int classId, TGPStructure& object, TGPKernel& kernel) override;
  int Volume() const override { return volume; }
  void SetVolume(int v) override { volume = v; }
  TFakeSoundBuffer* Buffer(const std::string& name);
  int volume = 0;
  bool hasSounds = true;
  uint32_t playDelayMs = 0;
  platform::FakeClock* clock = nullptr;

 private:
  TFakeSoundBuffer* Get(const std::string& name);
  TCallLog& log_;
  std::vector<std::pair<std::string, std::unique_ptr<TFakeSoundBuffer>>> buffers_;
};

class TFakeInputDevice : public IInputDevice {};

class TFakeMidiPlayer : public IMidiPlayer {
 public:
  explicit TFakeMidiPlayer(TCallLog& log) : log_(log) {}
  bool FindDevices() override { return usable; }
  void Poll() override;
  void SetLoop(bool loop) override;
  void SetAutoPlay(bool autoPlay) override;
  bool Queue(const std::string& path, bool loop, int position) override;
  void Play() override;
  void Pause() override;
  void PauseIfPlaying() override;
  void Stop() override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled; }
  int GetVolume() override { return volume; }
  void SetVolume(int v) override { volume = v; }
  bool usable = true;
  bool enabled = false;
  int volume = 0;

 private:
  TCallLog& log_;
};

// A game object double: a structure with bounds, a condition, a nation and a log of its moves.
class TFakeObject : public TGPStructure, public IGameObject {
 public:
  TFakeObject(TCallLog& log, TGPStructure* owner, int classId, std::string name);
  TGPStructure& AsStructure() override { return *this; }
  INation* Nation() override { return nation; }
  TRect GetBounds() const override { return bounds; }
  TPoint Position() const override { return position; }
  int AnimationCondition() const override { return condition; }
  bool Killed() const override { return killed; }
  void Hit(IGameObject* struck, IGameObject* hitter) override;
  void RememberSound(ISoundBuffer* sound) override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Draw() override;
  TPoolKind PoolKind() const override { return poolKind; }

  TPoolKind poolKind = kPoolObject;
  INation* nation = nullptr;
  TRect bounds;
  TPoint position;
  int condition = 0;
  bool killed = false;
  std::string tag;

 private:
  TCallLog& log_;
};

class TFakeCrowd;

// A nation double: moves and draws its objects, releases them to the kernel's object pool.
class TFakeNation : public TGPStructure, public INation {
 public:
  TFakeNation(TCallLog& log, TGPStructure* kernel, int classId);
  ~TFakeNation() override;
  TGPStructure& AsStructure() override { return *this; }
  void ResetNation() override;
  ICrowd* Crowd() override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Draw() override;
  void Clear() override;
  std::vector<TFakeObject*> objects;

 private:
  TCallLog& log_;
  std::unique_ptr<TFakeCrowd> crowd_;
};

class TFakeCrowd : public TGPStructure, public ICrowd {
 public:
  TFakeCrowd(TFakeNation* nation) : TGPStructure(nation, 0), nation_(nation) {}
  TGPStructure& AsStructure() override { return *this; }
  INation* Nation() override { return nation_; }
  void Select(IGameObject* object, bool add) override;
  void Deselect(IGameObject* object, bool single) override;
  void ClearCrowd() override { members.clear(); }
  std::vector<IGameObject*> members;

 private:
  TFakeNation* nation_;
};

class TFakeMap : public TGPStructure, public IGameMap {
 public:
  TFakeMap(TCallLog& log, TGPStructure* kernel);
  TGPStructure& AsStructure() override { return *this; }
  TPoint ScrollOrigin() const override { return origin; }
  TPoint DrawOrigin() const override { return origin; }
  int StartOriginX() const override { return startOriginX; }
  TPoint ViewSize() const override { return viewSize; }
  TPoint PixelSize() const override { return pixelSize; }
  void ScrollBy(int dx, int dy) override;
  void ClearMap() override;
  void SetBackgroundClass(int classId) override;
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Draw() override;
  TPoint origin;
  TPoint maxOrigin{1000, 1000};
  int startOriginX = -34;
  TPoint viewSize{576, 576};
  TPoint pixelSize{576, 576};

 private:
  TCallLog& log_;
};

class TFakeCursor : public TGPStructure, public IMouseCursor {
 public:
  TFakeCursor(TCallLog& log, TGPStructure* kernel) : TGPStructure(kernel, 1), log_(log) {}
  TGPStructure& AsStructure() override { return *this; }
  void SetCursorKind(int kind) override;
  void Draw() override;
  int kind = 1;

 private:
  TCallLog& log_;
};

// A widget double: a form (exactly, or a descendant), a control or an edit as asked.
class TFakeWidget : public TGPStructure, public IInterfaceWidget, public IFormWidget, public IControlWidget,
                    public IEditWidget {
 public:
  TFakeWidget(TCallLog& log, TGPStructure* kernel, std::string name, bool exactForm = true);
  int StackingLevel() const override { return stacking; }
  int CursorKind() const override { return cursorKind; }
  int Left() const override { return left; }
  int Top() const override { return top; }
  bool IsExactlyForm() const override { return exactForm; }
  std::string& EditText() override { return text; }
  void SetEditing(bool editing) override { this->editing = editing; }
  void Move(uint8_t flag, const TRect& rect, TListStructure* list) override;
  void Draw() override;
  void Show(TGPStructure* opener, uint8_t state) override;
  void Hide() override;
  void Click(TGPStructure* opener, uint8_t state) override;
  std::string MIDIFile() const override { return midi; }
  int stacking = 0;
  int cursorKind = -1;
  int left = 0, top = 0;
  bool exactForm = true;
  std::string text;
  bool editing = true;
  std::string midi;
  std::function<void()> onDraw;  // run while drawing (hover tests)
  int hides = 0, clicks = 0, shows = 0;

 private:
  TCallLog& log_;
};

// A pool double that keeps released structures by class id and hands out new fakes otherwise.
class TFakePool : public IStructurePool {
 public:
  TFakePool(TCallLog& log, int kind) : log_(log), kind_(kind) {}
  ~TFakePool() override;
  TGPStructure* Take(TGPStructure* owner, int classId, bool respectLimit) override;
  void Put(TGPStructure* structure) override;
  void Clear() override;
  std::vector<TGPStructure*> pooled;
  std::vector<std::unique_ptr<TFakeObject>> created;  // objects made by the pool, in play or pooled

 private:
  TCallLog& log_;
  int kind_;
};

}  // namespace gp::fakes
