#include "engine/kernel/kernel.h"

#include <algorithm>
#include <cctype>

#include "engine/core/command_executor.h"
#include "engine/core/shared_routines.h"
#include "engine/data/animation.h"
#include "engine/data/resource.h"
#include "engine/objects/object_classes.h"
#include "engine/sound/register_sound.h"

namespace gp {
namespace {

TGPKernel* g_kernel = nullptr;
TGPKernel* g_hoverKernel = nullptr;

int StackingOf(TGPStructure* s) {
  auto* w = dynamic_cast<IInterfaceWidget*>(s);
  return w != nullptr ? w->StackingLevel() : 0;
}

bool IsExactForm(TGPStructure* s) {
  auto* f = dynamic_cast<IFormWidget*>(s);
  return f != nullptr && f->IsExactlyForm();
}

}  // namespace

bool TTextLess::operator()(const std::string& a, const std::string& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
  });
}

// ---------------------------------------------------------------- TListNation

TListNation::~TListNation() {
  for (INation* n : items_) delete n;
}

void TListNation::Add(INation* nation) {
  if (nation != nullptr && std::find(items_.begin(), items_.end(), nation) == items_.end()) items_.push_back(nation);
}

INation* TListNation::GetItem(int i) const {
  CheckListIndex(i, Count());
  return items_[static_cast<size_t>(i)];
}

void TListNation::ResetAll() {
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->ResetNation();
  auto items = std::move(items_);
  items_.clear();
  for (INation* n : items) delete n;
}

void TListNation::ClearAll() {
  for (size_t i = 0; i < items_.size(); ++i) items_[i]->AsStructure().Clear();
}

// ---------------------------------------------------------------- TGPKernel

TGPKernel::TGPKernel(const TKernelDevices& devices) : TGPStructure(nullptr, -1) {
  if (g_kernel != nullptr) {
    throw EGPKernelError("Повторное распределение экземпляра класса TGPKernel");
  }
  draw_ = devices.draw;
  input_ = devices.input;
  clock_ = devices.clock != nullptr ? devices.clock : &platform::DefaultClock();
  timer_ = std::make_unique<TGPTimer>(*clock_, devices.wakeMainLoop, devices.startTimerThread);
  timer_->OnActivate = [this](TGPTimer*) { RebaseTime(); };
  timer_->SetPriority(3);
  timer_->SetEnabled(false);
  timer_->SetActiveOnly(true);
  timer_->SetInterval(devices.intervalTimer);
  MakeLevelRegistries();
  if (const auto& make = ObjectClasses().makeImageRegistry) formsRegistry_ = make(this, TImageRegistryKind::kForms);

  EnsureAttached();
  commandLine_ = std::make_unique<TExecuteLine>();
  commandLine_->SetLog([this](const std::string& name, const std::string& msg) { LogEvent(name, msg); });
  executor_ = std::make_unique<TGP_CMD0>(this, 0);
  moveRequests_ = std::make_unique<TListAskMove>();
  frameSkipCounter_ = 0;
  frameSkip = 0;
  g_hoverKernel = this;
  spare_ = std::make_unique<TListStructure>();
  selectionMode = 1;
  variables_ = std::make_unique<TGPData>();
  soundDevice_ = devices.sound;
  registerSound_ = std::make_unique<TDXRegisterSound>(devices.sound);

  soundState_ = std::make_unique<TSoundState>();
  soundState_->soundPresent = devices.sound != nullptr;
  soundState_->soundOn = true;
  paused = false;
  options = kOptionWidgetHover;
  BackgroundColor = 0;
  playTime_ = 0;
  lastTime_ = 0;
  state_ = kStateFormsOnly;
  g_kernel = this;
}

TGPKernel::~TGPKernel() {
  if (g_kernel != this) return;  // a second kernel that failed to register owns nothing
  timer_->SetHandler(nullptr);
  timer_->SetEnabled(false);
  if (music_) {
    try {
      music_->Stop();
    } catch (...) {
    }
  }
  if (OnDestroy) OnDestroy(this);
  FreeNations();
  ReleaseAttachedStructures();
  FreeExtraStructures();
  if (map_ != nullptr) map_->ClearMap();
  map_ = nullptr;
  ownedMap_.reset();
  variables_->Clear();
  moveRequests_.reset();
  commandLine_.reset();
  executor_.reset();
  soundRegistry_ = nullptr;
  registerSound_.reset();
  if (spare_) spare_->Clear();
  spare_.reset();
  g_hoverKernel = nullptr;
  timer_.reset();
  mouse_ = nullptr;
  ownedMouse_.reset();
  music_.reset();
  ClearPools();
  // Widgets may reach the kernel while they are freed: free them while it is still whole.
  auto children = std::move(children_);
  children_.clear();
  for (TGPStructure* child : children) {
    if (child != nullptr && child->Owner() == this) child->SetOwner(nullptr);
    delete child;
  }
  for (auto& pool : pools_) pool.reset();
  variables_.reset();
  soundState_.reset();
  formsRegistry_.reset();
  panelRegistry_.reset();
  effectsRegistry_.reset();
  for (auto& archive : levelArchives_) archive.reset();
  g_kernel = nullptr;
}

TGPKernel* TGPKernel::Instance() { return g_kernel; }
TGPKernel* TGPKernel::HoverKernel() { return g_hoverKernel; }

void TGPKernel::Start() {
  timer_->SetEnabled(true);
  timer_->SetHandler([this](TGPTimer*) { Tick(); });
}

void TGPKernel::SetState(uint8_t state) {
  state_ = state;
  if (OnCondition) OnCondition(this, state);
}

// ---------------------------------------------------------------- the tick

void TGPKernel::Tick() {
  if (paused) return;
  try {
    if (input_ != nullptr && OnInput) {
      TDXInputStates states;  // cleared to zero
      OnInput(this, states);
    }
    GameStep();
    AnimateForms();
    if (state_ == kStateCountdown) {
      if (countdown_ > 0) {
        --countdown_;
      } else if (OnGPNewLife) {
        OnGPNewLife(this);
      }
    }
    if (frameSkipCounter_ == frameSkip) {
      if (draw_ != nullptr && draw_->RestoreSurfaces()) Draw();
      TrySetValue(variables_->refs.fd_FPS, timer_->TicksPerSecond());
      if (draw_ != nullptr) draw_->Present();
      frameSkipCounter_ = 0;
    } else {
      ++frameSkipCounter_;
    }
  } catch (...) {
    // Requests of a step that broke off must not reach the next one.
    moveRequests_->ResetRequests();
    throw;
  }
  ExecuteCommandLine();
}

void TGPKernel::GameStep() {
  PollMusic();
  const uint32_t now = clock_->NowMs();
  if (state_ != kStatePlay) {
    lastTime_ = now;
    return;
  }
  playTime_ += platform::TicksBetween(lastTime_, now);
  lastTime_ = now;
  const TRect empty{};
  for (size_t i = 0; i < nations_.Raw().size(); ++i) nations_.Raw()[i]->AsStructure().Move(0, empty, nullptr);
  if (map_ != nullptr) map_->AsStructure().Move(0, empty, nullptr);
  ResolveMoveRequests(*moveRequests_);
  ++PlayTicks;
  if (OnGPMove) OnGPMove(this);
}

void TGPKernel::AnimateForms() {
  if (state_ != kStateFormsOnly || !IsExactForm(ActiveForm())) return;
  const TRect empty{};
  for (size_t i = 0; i < children_.size(); ++i) {
    TGPStructure* child = children_[i];
    if (child != nullptr && dynamic_cast<IFormWidget*>(child) != nullptr && child->Visible()) {
      child->Move(0, empty, nullptr);
    }
  }
}

void TGPKernel::ExecuteCommandLine() {
  TExecuteLine& line = *commandLine_;
  if (!line.Begin()) return;
  struct Finish {
    TExecuteLine& line;
    ~Finish() {
      line.Reset();
      line.EndExecution();
    }
  } finish{line};
  line.Rewind();
  while (!line.AtEnd()) executor_->Execute(line.Next());
}

// ---------------------------------------------------------------- drawing

void TGPKernel::Draw() {
  if (state_ != kStateFormsOnly) {
    if (map_ != nullptr) map_->AsStructure().Draw();
    DrawNations();
    if (attached_) {
      attached_->Walk([this](TGPStructure* s) {
        if (auto* effect = dynamic_cast<IAttachedEffect*>(s)) {
          effect->DrawFor(*this);
        } else if (s->Visible()) {
          s->Draw();
        }
      });
    }
    if (extra_) {
      for (size_t i = 0; i < extra_->Raw().size(); ++i) {
        if (TGPStructure* s = extra_->Raw()[i]) s->Draw();
      }
    }
  }
  if (state_ == kStateFormsOnly) DrawForms();
  if (state_ == kStateFormsOverGame || state_ == kStateFormsOnly) DrawForms();
  if (ownedMouse_) ownedMouse_->Draw();
  if (OnDraw) OnDraw(this);
}

void TGPKernel::DrawNations() {
  auto& list = nations_.Raw();
  if (state_ == kStateFormsOverGame) {
    if (list.size() >= 2) list.front()->AsStructure().Draw();
    return;
  }
  for (size_t i = 0; i < list.size(); ++i) list[i]->AsStructure().Draw();
}

void TGPKernel::DrawForms() {
  TGPStructure* active = ActiveForm();
  if (!IsExactForm(active)) return;
  if (mouse_ != nullptr) mouse_->hoverTracking = false;
  hoverSuppressed_ = true;
  try {
    for (size_t i = 0; i < children_.size(); ++i) {
      TGPStructure* child = children_[i];
      if (child != nullptr && child != active) child->Draw();
    }
  } catch (...) {
    hoverSuppressed_ = false;
    if (mouse_ != nullptr) mouse_->hoverTracking = true;
    throw;
  }
  hoverSuppressed_ = false;
  if (mouse_ != nullptr) mouse_->hoverTracking = true;
  active->Draw();
  if (mouse_ != nullptr) {
    if (auto* w = dynamic_cast<IInterfaceWidget*>(mouse_->WidgetUnderCursor())) SetCursorKind(w->CursorKind());
  }
}

// ---------------------------------------------------------------- pools

void TGPKernel::InstallPool(int kind, std::unique_ptr<IStructurePool> pool) {
  if (kind >= kPoolPhantom && kind <= kPoolWeapon) pools_[static_cast<size_t>(kind)] = std::move(pool);
}

IStructurePool* TGPKernel::Pool(int kind) const {
  return kind >= kPoolPhantom && kind <= kPoolWeapon ? pools_[static_cast<size_t>(kind)].get() : nullptr;
}

TGPStructure* TGPKernel::NewObject(int kind, TGPStructure* owner, int classId, bool respectLimit) {
  IStructurePool* pool = Pool(kind);
  if (pool == nullptr) return nullptr;
  TGPStructure* s = pool->Take(owner, classId, kind == kPoolObject ? respectLimit : true);
  if (s != nullptr) s->SetFrameIndex(0);
  return s;
}

void TGPKernel::ReleaseObject(int kind, TGPStructure* structure) {
  if (IStructurePool* pool = Pool(kind); pool != nullptr && structure != nullptr) {
    pool->Put(structure);
    structure->InvalidateHandles();
  }
  if (OnPUSH) OnPUSH(structure);
}

void TGPKernel::ClearPools() {
  for (auto& pool : pools_) {
    if (pool) pool->Clear();
  }
}

// ---------------------------------------------------------------- nations and levels

INation* TGPKernel::GetNation(int key) {
  for (INation* n : nations_.Raw()) {
    if (n->AsStructure().Key() == key) return n;
  }
  if (!nationFactory_) return nullptr;
  INation* nation = nationFactory_(*this, 1);
  if (nation == nullptr) return nullptr;
  nations_.Add(nation);
  nation->AsStructure().SetKey(key);
  if (OnNationCreated) OnNationCreated(nation);
  if (OnGPSortNation) OnGPSortNation(nations_);
  return nation;
}

void TGPKernel::ClearNations() {
  state_ = kStateLevelOver;
  struct Restore {
    TNotifyEvent& slot;
    TNotifyEvent saved;
    ~Restore() { slot = std::move(saved); }
  } restore{OnPUSH, std::move(OnPUSH)};
  OnPUSH = nullptr;
  nations_.ClearAll();
}

void TGPKernel::LastLevel() {
  if (nations_.Count() >= 1) ClearNations();
  if (OnGPLastLevel) OnGPLastLevel(this);
}

void TGPKernel::FreeNations() { nations_.ResetAll(); }

void TGPKernel::ReleaseAttachedStructures() {
  if (attached_) {
    attached_->ReleaseAll();
    attached_->Forget();
  }
}

void TGPKernel::FreeExtraStructures() {
  // The HUD widgets go before the variables they show.
  if (extra_) extra_->Clear();
  extra_.reset();
}

void TGPKernel::ClearLevel() {
  FreeExtraStructures();
  spare_->Clear();
  FreeNations();
  ReleaseAttachedStructures();
  if (map_ != nullptr) {
    map_->ClearMap();
    map_->SetBackgroundClass(-1);
  }
  variables_->Clear();
  ClearAnimationLists();
  MakeLevelRegistries();
  ClearPools();
  for (auto& archive : levelArchives_) archive.reset();
  selection.Reset();
  variables_->refs.Forget();
}

void TGPKernel::MakeLevelRegistries() {
  panelRegistry_.reset();
  effectsRegistry_.reset();
  if (const auto& make = ObjectClasses().makeImageRegistry) {
    panelRegistry_ = make(this, TImageRegistryKind::kPanel);
    effectsRegistry_ = make(this, TImageRegistryKind::kEffects);
  }
}

void TGPKernel::SetLevelArchives(std::unique_ptr<TGPResource> first, std::unique_ptr<TGPResource> second) {
  levelArchives_[0] = std::move(first);
  levelArchives_[1] = std::move(second);
}

TGPResource* TGPKernel::LevelArchive(int index) const {
  return index == 0 || index == 1 ? levelArchives_[static_cast<size_t>(index)].get() : nullptr;
}

AnimationSource TGPKernel::ArchiveSource() const { return AnimationSource{levelArchives_[0].get(), gameArchive}; }

void TGPKernel::DoCreateGames(const std::string& name) {
  if (OnGPCreateGames) OnGPCreateGames(this, name);
}
void TGPKernel::DoDestroyGames() {
  if (OnDestroyGames) OnDestroyGames(this);
}
void TGPKernel::FireNewLife() {
  if (OnGPNewLife) OnGPNewLife(this);
}
void TGPKernel::FireNextLevel() {
  if (OnGPNextLevel) OnGPNextLevel(this);
}
void TGPKernel::FireEndLife() {
  if (OnGPEndLife) OnGPEndLife(this);
}
void TGPKernel::LogEvent(const std::string& name, const std::string& message) {
  if (OnEventLog) OnEventLog(this, name, message);
}

// ---------------------------------------------------------------- world links

void TGPKernel::AdoptMap(std::unique_ptr<TGPStructure> map, IGameMap* asMap) {
  ownedMap_ = std::move(map);
  map_ = asMap;
}

void TGPKernel::SetMouse(std::unique_ptr<TGPStructure> cursor, IMouseCursor* asCursor) {
  ownedMouse_ = std::move(cursor);
  mouse_ = ownedMouse_ ? asCursor : nullptr;
}

void TGPKernel::SetCursorKind(int kind) {
  if (mouse_ != nullptr) mouse_->SetCursorKind(kind);
}

void TGPKernel::SetFocusedControl(TGPStructure* control) {
  if (control == nullptr) {
    focused_.Reset();
  } else if (dynamic_cast<IControlWidget*>(control) != nullptr) {
    focused_ = control;
  }
}

TDirectDrawSurface* TGPKernel::GetBackSurface() const { return draw_ != nullptr ? draw_->BackSurface() : nullptr; }
int TGPKernel::GetDisplayWidth() const { return draw_ != nullptr ? draw_->DisplayRect().Width() : 0; }
int TGPKernel::GetDisplayHeight() const { return draw_ != nullptr ? draw_->DisplayRect().Height() : 0; }

// ---------------------------------------------------------------- mouse

void TGPKernel::SetMouseX(int x) {
  prevMouseX_ = mouseX_;
  mouseX_ = x;
  mouseDX_ = x - prevMouseX_;
  mapMouseX_ = x + (map_ != nullptr ? map_->ScrollOrigin().x : 0);
}

void TGPKernel::SetMouseY(int y) {
  prevMouseY_ = mouseY_;
  mouseY_ = y;
  mouseDY_ = y - prevMouseY_;
  mapMouseY_ = y + (map_ != nullptr ? map_->ScrollOrigin().y : 0);
}

void TGPKernel::MoveMouseBy(int dx, int dy) {
  const int x = mouseX_ + dx;
  const int y = mouseY_ + dy;
  if (x >= 0 && x <= 800) SetMouseX(x);
  if (y >= 0 && y <= 600) SetMouseY(y);
}

void TGPKernel::PointCursorAt(TGPStructure* structure) {
  const int h = map_ != nullptr ? map_->StartOriginX() : 0;
  TPoint p{0, 0};
  if (auto* object = dynamic_cast<IGameObject*>(structure)) {
    const TPoint pos = object->Position();
    p = {pos.x + structure->HalfWidth() + displayLeft - h, pos.y + structure->HalfHeight() + displayTop - h};
  } else if (auto* widget = dynamic_cast<IInterfaceWidget*>(structure)) {
    p = {displayLeft + widget->Left() + structure->HalfWidth() - h,
         displayTop + widget->Top() + structure->HalfHeight() - h};
  }
  cursorPoint_ = p;
  if (warpCursor) warpCursor(p.x, p.y);
}

// ---------------------------------------------------------------- widgets

TGPStructure* TGPKernel::ClickControl(const std::string& name, TGPStructure* widget, int value) {
  TGPStructure* child = FindChild(name);
  if (child == nullptr) return nullptr;
  auto* w = dynamic_cast<IInterfaceWidget*>(child);
  const int left = w != nullptr ? w->Left() : 0;
  const int top = w != nullptr ? w->Top() : 0;
  const TRect r{left, top, left + child->PatternWidth(), top + child->PatternHeight()};
  if (!PointInRect(TPoint{mouseX_, mouseY_}, r)) PointCursorAt(child);
  commandLine_->PostClick(child, widget, value & 0xFF);
  return child;
}

void TGPKernel::PressControl(const std::string& name, TGPStructure* a, int b) {
  TGPStructure* child = FindChild(name);
  PointCursorAt(child);
  commandLine_->PostPress(child, a, b & 0xFF);
}

void TGPKernel::HideControl(const std::string& name) {
  TGPStructure* child = FindChild(name);
  if (child != nullptr && child->Visible()) commandLine_->PostHide(child);
}

void TGPKernel::AddWidget(TGPStructure* widget) {
  if (widget == nullptr) return;
  widget->AttachHook(this);
  ValidateRename(widget, std::string(), widget->Name());
  AppendChild(widget);
}

void TGPKernel::UpdateHover(TGPStructure* widget) {
  if ((options & kOptionWidgetHover) == 0 || mouse_ == nullptr) return;
  if (widget == nullptr) {
    mouse_->pendingClick = false;
    mouse_->widgetUnder.Reset();
    return;
  }
  TGPStructure* current = mouse_->WidgetUnderCursor();
  if (current == nullptr || StackingOf(widget) >= StackingOf(current)) SetHoverWidget(widget);
}

void TGPKernel::SetHoverWidget(TGPStructure* widget) {
  if (hoverSuppressed_ || mouse_ == nullptr) return;
  TGPStructure* previous = mouse_->WidgetUnderCursor();
  if (widget == previous) return;
  if (widget != nullptr && widget->OnGPEnter) widget->OnGPEnter(widget);
  if (previous != nullptr && previous->OnGPExit) previous->OnGPExit(previous);
  mouse_->widgetUnder = widget;
}

void TGPKernel::KeyDown(TGPStructure* sender, uint16_t& key, uint32_t shift) {
  if (OnGPKeyDown) OnGPKeyDown(sender, key, shift);
  if (state_ != kStateFormsOnly) return;
  TGPStructure* focused = FocusedControl();
  if (key == kConsumedKey || focused == nullptr) return;
  if (auto* control = dynamic_cast<IControlWidget*>(focused); control != nullptr && control->OnGPKeyDown) {
    control->OnGPKeyDown(focused, key, 0);
  }
  focused = FocusedControl();
  auto* edit = dynamic_cast<IEditWidget*>(focused);
  if (key == kConsumedKey || edit == nullptr) return;
  std::string& text = edit->EditText();
  if (key == 8) {
    if (!text.empty()) text.pop_back();
  } else if (key == 13) {
    edit->SetEditing(false);
    SetFocusedControl(nullptr);
  } else if ((key >= 48 && key <= 57) || (key >= 65 && key <= 90)) {
    text.push_back(static_cast<char>(key));
  }
}

// ---------------------------------------------------------------- timer, strings, music

void TGPKernel::RebaseTime() { lastTime_ = clock_->NowMs(); }

void TGPKernel::MergeStrings(const std::vector<std::string>* list) {
  if (list == nullptr) return;
  if (!strings_) strings_ = std::make_unique<std::set<std::string, TTextLess>>();
  for (const std::string& s : *list) strings_->insert(s);
}

void TGPKernel::CreateMusic() {
  music_.reset();
  soundState_->musicCreated = false;
  if (!midiFactory_) return;
  try {
    std::unique_ptr<IMidiPlayer> player = midiFactory_();
    if (!player) return;
    music_ = std::move(player);
    if (music_->FindDevices()) soundState_->musicAvailable = true;
    soundState_->musicCreated = true;
  } catch (...) {
    // Music stays unavailable.
  }
}

ISoundRegistry* TGPKernel::SoundRegistry() const {
  return soundRegistry_ != nullptr ? soundRegistry_ : registerSound_.get();
}

void TGPKernel::PollMusic() {
  if (soundState_->musicAvailable && music_) music_->Poll();
}

void TGPKernel::SetMusicLoop(bool b) {
  if (soundState_->musicAvailable && music_) music_->SetLoop(b);
}

void TGPKernel::SetMusicAutoPlay(bool b) {
  if (soundState_->musicAvailable && music_) music_->SetAutoPlay(b);
}

bool TGPKernel::PlayMusic(const std::string& name, int position, bool loop) {
  if (!soundState_->musicAvailable || !music_ || name.empty()) return false;
  std::string path = musicFolder;
  if (!path.empty() && path.back() != '/') path += '/';
  return music_->Queue(path + name, loop, position);
}

}  // namespace gp
