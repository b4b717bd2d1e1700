#pragma once
// What the kernel and the command line need of the game world: nations, crowds, game objects, the
// map, the mouse cursor and the in-game widgets. The engine's classes implement these next to
// their TGPStructure base; tests use small doubles.
#include <string>

#include "engine/core/structure.h"

namespace gp {

class ICrowd;
class ISoundBuffer;

class INation {
 public:
  virtual ~INation() = default;
  virtual TGPStructure& AsStructure() = 0;
  // Releases every object with its effects, weapon and held list, empties the crowd and the
  // registries (the kernel resets all nations when a level is cleared).
  virtual void ResetNation() = 0;
  virtual ICrowd* Crowd() = 0;
};

class IGameObject {
 public:
  virtual ~IGameObject() = default;
  virtual TGPStructure& AsStructure() = 0;
  virtual INation* Nation() = 0;
  virtual TRect GetBounds() const = 0;
  // The rounded position in map pixels.
  virtual TPoint Position() const = 0;
  // IDCondition of the current animation (4 marks the paddle's); 0 without an animation.
  virtual int AnimationCondition() const = 0;
  virtual bool Killed() const = 0;
  // The hit routine: `struck` was hit by `hitter`.
  virtual void Hit(IGameObject* struck, IGameObject* hitter) = 0;
  // A looping sound this object started; it stops it when it leaves play.
  virtual void RememberSound(ISoundBuffer* sound) = 0;
};

class ICrowd {
 public:
  virtual ~ICrowd() = default;
  virtual TGPStructure& AsStructure() = 0;
  virtual INation* Nation() = 0;
  virtual void Select(IGameObject* object, bool add) = 0;
  virtual void Deselect(IGameObject* object, bool single) = 0;
  virtual void ClearCrowd() = 0;
};

class IGameMap {
 public:
  virtual ~IGameMap() = default;
  virtual TGPStructure& AsStructure() = 0;
  // The current scroll origin, and the same plus the map's vibration offset (drawing origin).
  virtual TPoint ScrollOrigin() const = 0;
  virtual TPoint DrawOrigin() const = 0;
  // The visible part and the whole map, in pixels.
  virtual TPoint ViewSize() const = 0;
  virtual TPoint PixelSize() const = 0;
  // The negated horizontal drawing offset given to the map's constructor.
  virtual int StartOriginX() const = 0;
  virtual void ScrollBy(int dx, int dy) = 0;
  // Empties the cells, the cell registry and the map-level effects.
  virtual void ClearMap() = 0;
  // Class id of the first cell (the level background).
  virtual void SetBackgroundClass(int classId) = 0;
};

class IMouseCursor {
 public:
  virtual ~IMouseCursor() = default;
  virtual TGPStructure& AsStructure() = 0;
  virtual void SetCursorKind(int kind) = 0;
  TGPStructure* WidgetUnderCursor() const { return widgetUnder.Get(); }
  THandle<TGPStructure> widgetUnder;
  bool pendingClick = false;
  bool hoverTracking = true;
};

// Every in-game widget.
class IInterfaceWidget {
 public:
  virtual ~IInterfaceWidget() = default;
  virtual int StackingLevel() const = 0;
  virtual int CursorKind() const = 0;  // the `Cursor` value
  virtual int Left() const = 0;
  virtual int Top() const = 0;
};

// Forms and their descendants (buttons, check boxes, controls).
class IFormWidget {
 public:
  virtual ~IFormWidget() = default;
  // True only for a widget whose class is exactly the form class, not a descendant.
  virtual bool IsExactlyForm() const = 0;
};

// Controls that take keys.
using TKeyEvent = std::function<void(TGPStructure* sender, uint16_t& key, uint32_t shift)>;
class IControlWidget {
 public:
  virtual ~IControlWidget() = default;
  TKeyEvent OnGPKeyDown;
};

// Edit controls.
class IEditWidget {
 public:
  virtual ~IEditWidget() = default;
  virtual std::string& EditText() = 0;
  virtual void SetEditing(bool editing) = 0;
};

}  // namespace gp
