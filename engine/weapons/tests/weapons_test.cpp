// Weapons: classes read from ".wp" component streams, single shots and spread volleys, the
// delay between volleys, fire, muzzle and skin phantoms, and the weapon pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/data/resource.h"
#include "engine/effects/tests/effects_world.h"
#include "engine/util/constants.h"
#include "engine/weapons/weapon.h"
#include "engine/weapons/weapon_pool.h"
#include "platform/folders.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gp::testing {
namespace {

constexpr int kShot = 50;    // projectile class, 8 x 8
constexpr int kFlash = 20;   // fire and muzzle phantoms
constexpr int kSkin = 21;

std::string WeaponSource(const std::string& properties) {
  return "object \"\" \"TGPWeaponStructure\"\n" + properties + "end\n";
}

class WeaponsTest : public ::testing::Test {
 protected:
  EffectsWorld w;
  std::unique_ptr<TGPResource> archive;
  TGPObject* paddle = nullptr;

  void SetUp() override {
    InstallWeapons(*w.kernel);
    w.Effect(kFlash, 8, 4, 2);
    w.Effect(kSkin, 16, 16, 1);
    w.Describe(kShot, 8, 8);
    w.General(kShot, [](TGPGeneralObject& g) {
      g.ProcessingEvents = true;
      g.MDName = "shot";
      g.MaxSpeed = 9;
    });
  }

  // Weapon classes 1 ("Missile_noway"), 2 ("Fire_Bal") and 3 ("Fire_Bal_1") in the game archive.
  void Classes(const std::string& one, const std::string& two, const std::string& three = "") {
    std::string source = "collection \"Classes_Weapons\"\n";
    source += "item \"Missile_noway\" hex \"" + gpr::ToHex(gpr::PackComponents(WeaponSource(one))) + "\"\n";
    source += "item \"Fire_Bal\" hex \"" + gpr::ToHex(gpr::PackComponents(WeaponSource(two))) + "\"\n";
    if (!three.empty()) source += "item \"Fire_Bal_1\" hex \"" + gpr::ToHex(three) + "\"\n";
    archive = std::make_unique<TGPResource>(std::make_unique<TMemoryStream>(gpr::PackArchive(source, "")));
    ASSERT_EQ(archive->Status(), 0);
    w.kernel->gameArchive = archive.get();
  }

  // The paddle (class 1) of the given width, in its firing animation, armed with weapon class
  // `weapon` through its description when `weapon` is above 0.
  void Paddle(int width, int weapon) {
    w.Describe(1, width, 16);
    w.General(1, [weapon](TGPGeneralObject& g) {
      g.DefaultSlide = 4;  // IDCondition 4: the paddle's animation
      if (weapon > 0) {
        g.ConnectWeapon = true;
        g.IDWeapon = std::to_string(weapon) + "\r\n3";
      }
    });
    paddle = w.Spawn(3, 1, 100, 200, "paddle");
    ASSERT_NE(paddle, nullptr);
  }

  TGPWeapon* Weapon() { return dynamic_cast<TGPWeapon*>(paddle->Weapon()); }

  std::vector<TGPObject*> Shots() {
    std::vector<TGPObject*> shots;
    for (int key : {3, 5}) {
      for (TGPObject* o : w.Nation(key)->Objects().Raw()) {
        if (o->ClassId() == kShot) shots.push_back(o);
      }
    }
    return shots;
  }

  std::vector<TGPPhantom*> PhantomsOf(TGPStructure& owner, int classId) {
    std::vector<TGPPhantom*> found;
    for (TGPStructure* s : owner.Attached()->Raw()) {
      if (auto* p = dynamic_cast<TGPPhantom*>(s); p != nullptr && p->ClassId() == classId) found.push_back(p);
    }
    return found;
  }
};

TEST_F(WeaponsTest, ClassesAreReadFromTheArchiveOrTheResourceFolder) {
  Classes("  IDFlyClass = int8 50\n  NumberOfStems = int8 3\n  TimeOfDelays = int16 300\n  Corky = true\n",
          "  SoundID = int8 -1\n", "damaged");
  TGPWeaponStructure s;
  ASSERT_EQ(LoadWeaponClass(w.kernel.get(), s, 1), &s);
  EXPECT_EQ(s.IDFlyClass, 50);
  EXPECT_EQ(s.NumberOfStems, 3);
  EXPECT_EQ(s.TimeOfDelays, 300);
  EXPECT_TRUE(s.Corky);
  TGPWeaponStructure bad;
  EXPECT_EQ(LoadWeaponClass(w.kernel.get(), bad, 3), nullptr);  // damaged stream
  EXPECT_EQ(LoadWeaponClass(w.kernel.get(), bad, 4), nullptr);  // no such item
  EXPECT_EQ(LoadWeaponClass(w.kernel.get(), bad, 9), nullptr);  // no such class
  EXPECT_EQ(LoadWeaponClass(w.kernel.get(), bad, 0), nullptr);

  // Without an archive: "<name>.wp" in the resource folder.
  const std::filesystem::path program = std::filesystem::temp_directory_path() / "weapons_test_program";
  std::filesystem::create_directories(program / "Resource");
  std::ofstream(program / "Resource" / "Fire_Alt.wp", std::ios::binary)
      << gpr::PackComponents(WeaponSource("  IDSkinType = int8 1\n"));
  SetResourceFolders(program.string());
  TGPWeaponStructure fromFile;
  EXPECT_EQ(LoadWeaponClass(nullptr, fromFile, 8), &fromFile);
  EXPECT_EQ(fromFile.IDSkinType, 1);
  EXPECT_EQ(LoadWeaponClass(nullptr, fromFile, 7), nullptr);
  SetResourceFolders(platform::ProgramFolder());
  std::filesystem::remove_all(program);
}

TEST_F(WeaponsTest, ASingleShotLeavesFromTheCarriersTurnAfterTheDelay) {
  Classes("  IDFlyClass = int8 50\n  OffX = int8 10\n  OffY = int8 10\n  Direction = int8 32\n"
          "  TimeOfDelays = int8 3\n  IDActionType = int8 1\n  IDActionClass = int8 20\n"
          "  ActionTimeLifes = int8 6\n",
          "");
  Paddle(32, 1);
  TGPWeapon* weapon = Weapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->ClassId(), 1);
  EXPECT_EQ(weapon->Owner(), paddle);

  paddle->FireAndLaunch(true);  // 0 ticks since the last volley: not due
  EXPECT_TRUE(Shots().empty());
  for (int i = 0; i < 3; ++i) paddle->Move(0, TRect{}, nullptr);
  w.log.Clear();
  paddle->FireAndLaunch(true);
  paddle->FireAndLaunch(true);  // again at once: not due
  ASSERT_EQ(Shots().size(), 1u);
  TGPObject* shot = Shots().front();
  // Theta = turn 0 + 32 - 32 = 0: X + (16 - 4) + 10 (0 - 1), Y + (8 - 4) - 10 (0 + 1).
  EXPECT_EQ(shot->GetX(), 102);
  EXPECT_EQ(shot->GetY(), 194);
  EXPECT_EQ(shot->Weapon(), weapon);
  EXPECT_EQ(shot->Owner(), paddle);
  EXPECT_EQ(w.log.Count(" runs " + std::to_string(kOnBirth)), 1u);
  EXPECT_FALSE(shot->RegisteredCells().empty());
  EXPECT_EQ(weapon->LastVolley(), 3);

  // The fire phantom orbits the carrier with the class's angle and radii for its life.
  std::vector<TGPPhantom*> fire = PhantomsOf(*paddle, kFlash);
  ASSERT_EQ(fire.size(), 1u);
  EXPECT_DOUBLE_EQ(fire[0]->angle, 32);
  EXPECT_DOUBLE_EQ(fire[0]->radiusX, 10);
  EXPECT_EQ(fire[0]->life, 6);
  EXPECT_TRUE(fire[0]->Visible());
  EXPECT_EQ(w.kernel->CommandLine().EntryCount(), 0);  // a single shot is silent

  // The projectile only borrows the weapon: dropping its link leaves the weapon with its carrier.
  shot->ReleaseWeapon();
  EXPECT_EQ(Weapon(), weapon);
  EXPECT_FALSE(dynamic_cast<TStackWeapon*>(w.kernel->Pool(kPoolWeapon))->Contains(weapon));
}

struct SpreadCase {
  int stems;
  int area;
  std::vector<int> offsets;  // from the carrier's collision left
};

class SpreadTest : public WeaponsTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(SpreadTest, AVolleySpacesItsStemsAcrossTheCarrier) {
  const SpreadCase& c = GetParam();
  Classes("  IDFlyClass = int8 50\n  IDActionClass = int8 20\n  SoundID = int8 3\n  NumberOfStems = int8 " +
              std::to_string(c.stems) + "\n  AreaForStem = int8 " + std::to_string(c.area) + "\n",
          "");
  Paddle(64, 1);
  paddle->FireAndLaunch(true);
  std::vector<int> xs;
  for (TGPObject* shot : Shots()) {
    EXPECT_EQ(shot->HomeNation()->Key(), 5);
    EXPECT_EQ(shot->GetY(), 200 - 4);
    EXPECT_EQ(shot->GetDGCDirection(), 192);
    xs.push_back(shot->GetX() - 100 + 4);
  }
  std::sort(xs.begin(), xs.end());
  EXPECT_EQ(xs, c.offsets);
  std::vector<int> muzzles;
  for (TGPPhantom* p : PhantomsOf(*paddle, kFlash)) muzzles.push_back(p->OffX + 4);
  std::sort(muzzles.begin(), muzzles.end());
  EXPECT_EQ(muzzles, c.offsets);
  ASSERT_EQ(w.kernel->CommandLine().EntryCount(), 1);
  const TCommandEntry& sound = w.kernel->CommandLine().Entry(0);
  EXPECT_TRUE(sound.soundByNumber);
  EXPECT_EQ(sound.soundNumber, 6);
}

INSTANTIATE_TEST_SUITE_P(Stems, SpreadTest,
                         ::testing::Values(SpreadCase{3, 0, {16, 32, 48}}, SpreadCase{3, 20, {16, 32, 48}},
                                           SpreadCase{3, 30, {21, 42}}, SpreadCase{5, 0, {10, 20, 30, 40, 50}}));

TEST_F(WeaponsTest, TheDescriptionsWeaponListArmsThroughThePoolWithItsSkin) {
  Classes("", "  IDSkinType = int8 1\n  IDSkinClass = int8 21\n  SkinOffX = int8 3\n  SkinOffY = int8 -2\n");
  Paddle(32, 2);
  TGPWeapon* weapon = Weapon();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->ClassId(), 2);
  EXPECT_EQ(weapon->GetContainer(), paddle->HomeNation());
  ASSERT_NE(weapon->Skin(), nullptr);
  std::vector<TGPPhantom*> skins = PhantomsOf(*paddle, kSkin);
  ASSERT_EQ(skins.size(), 1u);
  EXPECT_EQ(skins[0]->AttachMode(), 5);  // centred on the carrier
  EXPECT_TRUE(skins[0]->Visible());

  auto& pool = *dynamic_cast<TStackWeapon*>(w.kernel->Pool(kPoolWeapon));
  paddle->ReleaseWeapon();
  EXPECT_TRUE(pool.Contains(weapon));
  EXPECT_EQ(paddle->Weapon(), nullptr);
  EXPECT_TRUE(PhantomsOf(*paddle, kSkin).empty());
  EXPECT_TRUE(w.Phantoms().Contains(skins[0]));

  // Taking the class again reuses the weapon and makes its skin anew, placed by the offsets.
  TGPStructure* again = w.kernel->NewObject(kPoolWeapon, paddle, 2);
  EXPECT_EQ(again, weapon);
  EXPECT_FALSE(pool.Contains(weapon));
  skins = PhantomsOf(*paddle, kSkin);
  ASSERT_EQ(skins.size(), 1u);
  EXPECT_EQ(skins[0]->OffX, 3);
  EXPECT_EQ(skins[0]->OffY, -2);
  w.kernel->ReleaseObject(kPoolWeapon, again);

  // A class that cannot be read leaves a single-shot weapon of projectile class 0.
  TGPStructure* unknown = w.kernel->NewObject(kPoolWeapon, paddle, 9);
  auto* plain = dynamic_cast<TGPWeapon*>(unknown);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->ClassLoaded());
  EXPECT_EQ(plain->Structure().IDFlyClass, 0);
  EXPECT_NO_THROW(plain->Fire());
  w.kernel->ReleaseObject(kPoolWeapon, unknown);
}

TEST_F(WeaponsTest, AFailingVolleyIsSwallowed) {
  Classes("  IDFlyClass = int8 50\n  OffY = int32 100000\n", "");
  Paddle(32, 1);
  EXPECT_NO_THROW(paddle->FireAndLaunch(true));  // the shot's Y is outside 16 bits
}

}  // namespace
}  // namespace gp::testing

namespace gp::testing {
namespace {

TEST(WeaponClasses, TheWeaponAndEffectClassesAreFoundByName) {
  RegisterWeaponClasses();
  RegisterEffectClasses();
  for (const char* name : {"TGPWeapon", "TGPWeaponStructure", "TGPEffects", "TGPPhantom", "TGPPhantomMove"}) {
    const reflect::ClassInfo* info = reflect::FindClass(name);
    ASSERT_NE(info, nullptr) << name;
    EXPECT_TRUE(info->create) << name;
  }
}

}  // namespace
}  // namespace gp::testing
