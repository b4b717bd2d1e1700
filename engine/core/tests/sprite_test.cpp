#include <gtest/gtest.h>

#include "engine/core/sprite.h"
#include "engine/data/animation.h"
#include "engine/util/random.h"

namespace gp {
namespace {

TEST(Sprite, CreationStartsAQuietDecayingVibration) {
  ScriptedRandom random;
  ScopedRandom use(random);
  random.Push(4);
  random.Push(1);
  TGPMoveSprite s(nullptr, 9);
  EXPECT_EQ(s.Drawable(), 1);
  EXPECT_EQ(s.Vibration().active, 0);
  EXPECT_EQ(s.Vibration().mode, 3);
  EXPECT_EQ(s.Vibration().amplitudeX, 7);
  EXPECT_EQ(s.Vibration().amplitudeY, 4);
  EXPECT_DOUBLE_EQ(s.Vibration().decrementX, 0.8);
  EXPECT_DOUBLE_EQ(s.speedScaleX, 1.0);
}

TEST(Sprite, PositionsRoundAndCellsTruncateTowardZero) {
  TGPSprite s(nullptr, 0);
  s.FixedX() = TFixed::FromRaw((10 << 16) | 0x8000);
  EXPECT_EQ(s.GetX(), 11);
  s.FixedX() = TFixed::FromRaw((10 << 16) | 0x7FFF);
  EXPECT_EQ(s.GetX(), 10);
  struct Case {
    int x, column;
  };
  for (const Case& c : {Case{-1, 0}, Case{-64, -1}, Case{130, 2}, Case{63, 0}}) {
    s.SetX(c.x);
    EXPECT_EQ(s.MapColumn(), c.column) << c.x;
    EXPECT_EQ(s.GetX(), c.x);
  }
  s.SetY(100);
  s.SetY(140);
  EXPECT_EQ(s.OldY().IntegerPart(), 100);
  EXPECT_EQ(s.MapRow(), 2);
  s.SetY(100);
  TGPSprite::SetMirrorSwitch(true);
  EXPECT_EQ(s.GetY(), 412);
  TGPSprite::SetMirrorSwitch(false);
  EXPECT_THROW(s.SetX(40000), ERangeError);
}

TEST(Sprite, AnimationSelection) {
  ScriptedRandom random;
  ScopedRandom use(random);
  TGPSprite none(nullptr, 0);
  none.SelectAnimation(1);  // the class has no animations
  EXPECT_EQ(none.Drawable(), 0);

  TStructureSlide set;
  set.slides[1].HTicksPerChange = 4;
  set.slides[1].LinesHeight = 5;
  set.slides[1].StyleHTicks = TStyleHTicks::sh_RandomAnimation;
  TGPSprite s(nullptr, 0);
  s.SetAnimationSet(&set);
  s.SelectAnimation(0);
  s.SelectAnimation(kSlidesPerObject + 1);
  EXPECT_EQ(s.CurrentAnimation(), nullptr);
  random.Push(3);
  s.SelectAnimation(2);
  EXPECT_EQ(s.CurrentAnimation(), &set.slides[1]);
  EXPECT_EQ(s.RollTick(), 4);
  EXPECT_EQ(s.Frame(), 3);
  s.SetFrameIndex(9);
  s.SetAnimation(&set.slides[1]);  // the current one: nothing
  EXPECT_EQ(s.Frame(), 9);
  s.SetAnimation(&set.slides[0]);  // a frame beyond the animation starts over
  EXPECT_EQ(s.Frame(), 0);
  EXPECT_FALSE(s.AttachTo(nullptr, 3));
  EXPECT_EQ(s.AttachMode(), 3);
}

}  // namespace
}  // namespace gp
