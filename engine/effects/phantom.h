#pragma once
// Phantoms: effects that belong to an owner (the kernel, the map or a game object), follow it
// with an offset or orbit it, live for a number of cycles and then go back to the kernel's
// phantom pool (pool 1). They draw for their owner as attached effects.
#include <cstdint>

#include "engine/effects/effect.h"
#include "engine/objects/object_classes.h"

namespace gp {

class TStackPhantom;

struct TOrbitOffset {
  double x = 0, y = 0;
};
// The orbit offset of angle theta (256ths of a turn, exact trigonometry) with radii rx, ry:
// (rx (sin - cos), -ry (sin + cos)). The fine-table form is OrbitOffset (fine_tables.h).
TOrbitOffset ExactOrbitOffset(double theta, double rx, double ry);

class TGPPhantom : public TGPEffects, public IAttachedEffect {
 public:
  // Enters the owner's child list (and its attached list, so the owner draws it).
  TGPPhantom(TGPStructure* owner, int classId);

  // --- structure operations ---
  void SetOwner(TGPStructure* owner) override;
  // True returns the phantom to the kernel's pool; the property then reads false again.
  void SetCarrion(bool b) override;
  // The parameter codes: 1 angle, 2 X, 3 Y, 4 and 5 orbit radii, 6 Visible (nonzero: out of the
  // idle pool, Carrion cleared, back in the owner's lists, frame 0), 7 life, 8 position mode,
  // 9 OffX, 10 OffY; other codes do nothing.
  void SetVibration(int code, int32_t value) override;
  // Frame 0, Carrion false, the frame clock and life count restarted.
  void Reset() override;
  TPoolKind PoolKind() const override { return kPoolPhantom; }

  // --- effect operations ---
  void SetAnimation(reflect::TComponent* description) override;
  // The frame by StyleImposition; -1 when there is nothing to draw (no frame for the style, or
  // the phantom went back to its pool).
  int NextFrame() override;
  void DrawEffect(TGPStructure* target) override;

  // --- IAttachedEffect ---
  int Layer() const override { return layer; }
  void DrawFor(TGPStructure& host) override { DrawEffect(&host); }

  // Enters the owner's child list and attached list when not yet listed there.
  void EnterOwner();
  // Leaves both lists of the owner.
  void LeaveOwner();

  double angle = 0.0;
  double radiusX = 0.0, radiusY = 0.0;
  int32_t OffX = 0, OffY = 0;
  int life = 0;          // cycles before the phantom goes back to the pool; negative: at once
  int positionMode = 0;  // 0 placement by the imposition style, 1 orbit
  uint8_t layer = 0;     // 0 below its game-object host, 1 above

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 protected:
  // Where the phantom draws (before the draw offset); false when it has no place.
  virtual bool Place(TPoint& at);
  // The counted life of siStandart and siOffset: true while the phantom still lives.
  bool CountLife();
  TStackPhantom* Pool() const;

  int step_ = 0;  // siScaling: the step over LinesHeight rows
};

// A phantom that also slides down by its own height over its life.
class TGPPhantomMove : public TGPPhantom {
 public:
  using TGPPhantom::TGPPhantom;

  static const reflect::ClassInfo& StaticClass();
  const reflect::ClassInfo& Class() const override { return StaticClass(); }

 protected:
  bool Place(TPoint& at) override;
};

}  // namespace gp
