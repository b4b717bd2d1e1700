#include <gtest/gtest.h>

#include "engine/kernel/tests/kernel_fixture.h"

namespace gp {
namespace {

using testing::KernelFixture;

TEST(Kernel, ASecondKernelIsRefused) {
  KernelFixture f;
  TKernelDevices d;
  d.startTimerThread = false;
  try {
    TGPKernel second(d);
    FAIL();
  } catch (const EGPKernelError& e) {
    EXPECT_STREQ(e.what(), "Повторное распределение экземпляра класса TGPKernel");
  }
  EXPECT_EQ(TGPKernel::Instance(), f.kernel.get());
  f.kernel.reset();
  EXPECT_EQ(TGPKernel::Instance(), nullptr);
  EXPECT_EQ(TGPKernel::HoverKernel(), nullptr);
}

TEST(Kernel, CreationDefaults) {
  KernelFixture f;
  TGPKernel& k = *f.kernel;
  EXPECT_EQ(k.State(), kStateFormsOnly);
  EXPECT_EQ(k.options, kOptionWidgetHover);
  EXPECT_EQ(k.selectionMode, 1);
  EXPECT_FALSE(k.Timer().Enabled());
  EXPECT_TRUE(k.Timer().ActiveOnly());
  EXPECT_EQ(k.Timer().Interval(), 22u);
  EXPECT_EQ(k.Timer().Priority(), 3);
  EXPECT_TRUE(k.SoundState().soundPresent);
  EXPECT_EQ(k.SoundState().value16, 16);
  EXPECT_EQ(k.Executor().Kernel(), &k);
  EXPECT_EQ(k.Executor().ClassId(), 0);
  k.Start();
  EXPECT_TRUE(k.Timer().Enabled());
}

TEST(Kernel, PoolsAndTheirEvent) {
  KernelFixture f;
  std::vector<TGPStructure*> pushed;
  f.kernel->OnPUSH = [&](TGPStructure* s) { pushed.push_back(s); };
  auto* n = f.Nation(2);
  EXPECT_EQ(f.kernel->NewObject(4, n, 12), nullptr);
  f.kernel->ReleaseObject(4, n);  // returned nowhere, but the event is raised
  EXPECT_EQ(pushed, (std::vector<TGPStructure*>{n}));
  EXPECT_EQ(f.kernel->NewObject(kPoolWeapon, n, 1), nullptr);  // no weapon pool installed

  auto* brick = f.Spawn(2, 12, "brick");
  brick->SetFrameIndex(5);
  THandle<fakes::TFakeObject> handle = brick;
  f.kernel->ReleaseObject(kPoolObject, brick);
  EXPECT_EQ(pushed.back(), brick);  // the handler still reads the released object
  EXPECT_EQ(handle.Get(), nullptr);  // everyone else sees it gone
  EXPECT_TRUE(n->objects.empty());

  auto* again = f.kernel->NewObject(kPoolObject, n, 12);
  EXPECT_EQ(again, brick);           // reused by class
  EXPECT_EQ(again->Frame(), 0);      // frame reset
  EXPECT_EQ(handle.Get(), nullptr);  // an old handle never reads the object that reuses it
  EXPECT_NE(f.kernel->NewObject(kPoolObject, n, 13), brick);
}

TEST(Kernel, ClearNationsReleasesWithoutThePushEvent) {
  KernelFixture f;
  int pushes = 0;
  f.kernel->OnPUSH = [&](TGPStructure*) { ++pushes; };
  f.Spawn(0, 12, "a");
  f.Spawn(1, 12, "b");
  f.kernel->CommandLine().PostEndLevel();
  int conditions = 0;
  f.kernel->OnCondition = [&](TGPStructure*, uint8_t) { ++conditions; };
  f.kernel->Tick();
  EXPECT_EQ(f.kernel->State(), kStateLevelOver);
  EXPECT_EQ(conditions, 0);
  EXPECT_EQ(pushes, 0);
  EXPECT_TRUE(f.Nation(0)->objects.empty());
  EXPECT_EQ(f.objectPool->pooled.size(), 2u);
  auto* c = f.Spawn(0, 12, "c");
  f.kernel->ReleaseObject(kPoolObject, c);
  EXPECT_EQ(pushes, 1);  // works again afterwards
}

TEST(Kernel, LastLevelAndNextLevelCommands) {
  KernelFixture f;
  std::vector<std::string> events;
  f.kernel->OnGPLastLevel = [&](TGPStructure*) { events.push_back("last"); };
  f.kernel->OnGPNextLevel = [&](TGPStructure*) { events.push_back("next"); };
  TCommandEntry last;
  last.kind = kCmdLastLevel;
  f.kernel->CommandLine().PostEntry(last);
  f.kernel->CommandLine().PostNextLevel();
  f.kernel->Tick();
  EXPECT_EQ(events, (std::vector<std::string>{"last", "next"}));
  EXPECT_NE(f.kernel->State(), kStateLevelOver);  // no nations: nothing cleared
}

TEST(Kernel, NationsAreFoundOrCreatedByKey) {
  KernelFixture f;
  std::vector<std::string> events;
  f.kernel->OnNationCreated = [&](INation* n) { events.push_back("created " + std::to_string(n->AsStructure().Key())); };
  f.kernel->OnGPSortNation = [&](TListNation& list) { events.push_back("sort " + std::to_string(list.Count())); };
  INation* a = f.kernel->GetNation(4);
  EXPECT_EQ(f.kernel->GetNation(4), a);
  f.kernel->GetNation(1);
  EXPECT_EQ(events, (std::vector<std::string>{"created 4", "sort 1", "created 1", "sort 2"}));
  EXPECT_EQ(a->AsStructure().ClassId(), 1);
  EXPECT_EQ(a->AsStructure().Kernel(), f.kernel.get());
}

TEST(Kernel, ClearLevelEmptiesEverything) {
  KernelFixture f;
  f.Spawn(0, 12, "a");
  auto* fx = f.kernel->NewObject(kPoolPhantom, f.kernel.get(), 4);
  f.kernel->EnsureAttached().Add(fx);
  TGPField* score = f.kernel->Variables().AddField(nullptr, TGPFieldType::ftInteger);
  f.kernel->Variables().refs.fd_Count = score;
  f.kernel->SpareStructures().Add(new TGPStructure(nullptr, 0));
  f.kernel->selection = f.kernel.get();
  f.log.Clear();
  f.kernel->ClearLevel();
  EXPECT_EQ(f.kernel->Nations().Count(), 0);
  EXPECT_TRUE(f.kernel->Attached()->Empty());
  EXPECT_EQ(f.kernel->Variables().Count(), 0);
  EXPECT_EQ(f.kernel->Variables().refs.fd_Count, nullptr);
  EXPECT_EQ(f.kernel->SpareStructures().Count(), 0);
  EXPECT_EQ(f.kernel->selection.Get(), nullptr);
  EXPECT_TRUE(f.objectPool->pooled.empty());
  EXPECT_TRUE(f.objectPool->created.empty());  // pooled objects were freed
  const std::vector<std::string> order = {"nation 0 reset", "pool 2 put a", "pool 1 put p0", "map clear",
                                          "map background -1", "pool 1 clear", "pool 2 clear"};
  std::vector<std::string> seen;
  for (const auto& c : f.log.calls) {
    if (std::find(order.begin(), order.end(), c) != order.end()) seen.push_back(c);
  }
  EXPECT_EQ(seen, order);
}

TEST(Kernel, MouseMovesStayInTheBackBuffer) {
  KernelFixture f;
  struct Case {
    int startX, dx, endX;
  };
  const Case cases[] = {{795, 10, 795}, {790, 10, 800}, {5, -5, 0}, {5, -6, 5}};
  for (const Case& c : cases) {
    f.kernel->SetMouseX(c.startX);
    f.kernel->MoveMouseBy(c.dx, 0);
    EXPECT_EQ(f.kernel->MouseX(), c.endX) << c.startX << " " << c.dx;
  }
  f.map->origin = {64, 10};
  f.kernel->SetMouseY(100);
  f.kernel->SetMouseY(130);
  EXPECT_EQ(f.kernel->MouseDeltaY(), 30);
  EXPECT_EQ(f.kernel->MapMouseY(), 140);
}

TEST(Kernel, KeysReachTheFocusedEdit) {
  KernelFixture f;
  auto* edit = f.Widget("edit");
  std::vector<uint16_t> seen;
  f.kernel->OnGPKeyDown = [&](TGPStructure*, uint16_t& key, uint32_t) { seen.push_back(key); };
  int controlKeys = 0;
  edit->OnGPKeyDown = [&](TGPStructure*, uint16_t&, uint32_t) { ++controlKeys; };
  f.kernel->SetFocusedControl(edit);
  f.kernel->SetFocusedControl(f.kernel.get());  // not a control: ignored
  EXPECT_EQ(f.kernel->FocusedControl(), edit);
  struct Case {
    uint16_t key;
    std::string text;
  };
  const Case cases[] = {{'A', "A"}, {'7', "A7"}, {12, "A7"}, {20, "A7"}, {8, "A"}, {8, ""}, {8, ""}, {kConsumedKey, ""}};
  for (const Case& c : cases) {
    uint16_t key = c.key;
    f.kernel->KeyDown(f.kernel.get(), key, 0);
    EXPECT_EQ(edit->text, c.text) << c.key;
  }
  EXPECT_EQ(seen.size(), 8u);
  EXPECT_EQ(controlKeys, 7);  // not for the consumed key
  uint16_t enter = 13;
  f.kernel->KeyDown(f.kernel.get(), enter, 0);
  EXPECT_FALSE(edit->editing);
  EXPECT_EQ(f.kernel->FocusedControl(), nullptr);
  // Outside state 4 only the kernel's event sees keys.
  f.kernel->SetFocusedControl(edit);
  f.kernel->SetState(kStatePlay);
  uint16_t a = 'B';
  f.kernel->KeyDown(f.kernel.get(), a, 0);
  EXPECT_EQ(edit->text, "");
}

TEST(Kernel, HoverTracking) {
  KernelFixture f;
  auto* low = f.Widget("low");
  auto* high = f.Widget("high");
  high->stacking = 1;
  std::vector<std::string> events;
  for (auto* w : {low, high}) {
    w->OnGPEnter = [&events](TGPStructure* s) { events.push_back("enter " + s->Name()); };
    w->OnGPExit = [&events](TGPStructure* s) { events.push_back("exit " + s->Name()); };
  }
  f.kernel->UpdateHover(high);
  f.kernel->UpdateHover(low);  // below the current one: no change
  f.kernel->UpdateHover(high);  // already under the cursor
  EXPECT_EQ(events, (std::vector<std::string>{"enter high"}));
  f.kernel->UpdateHover(nullptr);  // forgets without events
  f.cursor->pendingClick = true;
  f.kernel->UpdateHover(nullptr);
  EXPECT_FALSE(f.cursor->pendingClick);
  f.kernel->UpdateHover(low);
  f.kernel->UpdateHover(high);
  EXPECT_EQ(events, (std::vector<std::string>{"enter high", "enter low", "enter high", "exit low"}));
  f.kernel->options = 0;
  f.kernel->UpdateHover(nullptr);
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), high);
}

TEST(Kernel, HoverIsSuppressedBehindTheActiveForm) {
  KernelFixture f;
  auto* back = f.Widget("back");
  auto* front = f.Widget("front");
  front->cursorKind = 3;
  back->onDraw = [&] { f.kernel->UpdateHover(back); };
  front->onDraw = [&] { f.kernel->UpdateHover(front); };
  f.kernel->SetActiveForm(front);
  f.kernel->SetState(kStateFormsOverGame);
  f.kernel->Tick();
  EXPECT_EQ(f.cursor->WidgetUnderCursor(), front);
  EXPECT_EQ(f.cursor->kind, 3);
  EXPECT_TRUE(f.cursor->hoverTracking);
}

TEST(Kernel, ControlsByName) {
  KernelFixture f;
  auto* panel = f.Widget("Panel");
  auto* opener = f.Widget("Opener");
  panel->left = 100;
  panel->top = 50;
  panel->SetPatternWidth(40);
  panel->SetPatternHeight(20);
  f.kernel->displayLeft = 10;
  f.kernel->displayTop = 5;
  std::vector<TPoint> warps;
  f.kernel->warpCursor = [&](int x, int y) { warps.push_back({x, y}); };
  f.kernel->SetMouseX(120);
  f.kernel->SetMouseY(60);
  EXPECT_EQ(f.kernel->ClickControl("panel", opener, 0x104), panel);
  EXPECT_TRUE(warps.empty());  // the mouse is over it already
  EXPECT_EQ(f.kernel->ClickControl("nothing", opener, 1), nullptr);
  f.kernel->SetMouseX(0);
  f.kernel->ClickControl("Panel", opener, 4);
  ASSERT_EQ(warps.size(), 1u);
  // H (the map's start origin) is subtracted on both axes.
  EXPECT_EQ(warps[0], (TPoint{10 + 100 + 20 + 34, 5 + 50 + 10 + 34}));
  f.kernel->PressControl("missing", nullptr, 3);
  EXPECT_EQ(warps.back(), (TPoint{0, 0}));
  f.kernel->HideControl("Panel");  // not visible: nothing posted
  panel->SetVisible(true);
  f.kernel->HideControl("Panel");
  f.kernel->Tick();
  EXPECT_EQ(f.log.Matching("form Panel"),
            (std::vector<std::string>{"form Panel click Opener 4", "form Panel click Opener 4", "form Panel hide"}));
  auto duplicate = std::make_unique<fakes::TFakeWidget>(f.log, f.kernel.get(), "PANEL");
  EXPECT_THROW(f.kernel->AddWidget(duplicate.get()), EComponentError);
}

TEST(Kernel, ClickAndPressPlayTheWidgetMusic) {
  KernelFixture f;
  f.kernel->SetMidiFactory([&f] { return std::make_unique<fakes::TFakeMidiPlayer>(f.log); });
  f.kernel->CreateMusic();
  f.kernel->musicFolder = "music";
  auto* form = f.Widget("Form");
  form->midi = "theme.mid";
  f.kernel->CommandLine().PostPress(form, form, 3);
  f.kernel->Tick();
  EXPECT_EQ(f.log.Matching("form Form show"), (std::vector<std::string>{"form Form show Form 3"}));
  EXPECT_EQ(f.log.Count("music queue music/theme.mid 0 1"), 1u);
  EXPECT_FALSE(f.kernel->PlayMusic("", 0, false));
}

TEST(Kernel, MusicFailuresAreSwallowed) {
  KernelFixture f;
  f.kernel->SetMidiFactory([]() -> std::unique_ptr<IMidiPlayer> { throw std::runtime_error("no device"); });
  f.kernel->CreateMusic();
  EXPECT_FALSE(f.kernel->SoundState().musicAvailable);
  EXPECT_FALSE(f.kernel->PlayMusic("x.mid", 0, true));
}

TEST(Kernel, ScrollCommandsSetTheCursorKind) {
  struct Case {
    int dx, dy, flag;
    int kind;
  };
  const Case cases[] = {{-10, 0, 1, 6}, {10, 0, 1, 7}, {0, -10, 1, 8}, {0, 10, 1, 9}, {-10, 5, 1, 1}, {10, 0, 0, 1},
                        {0, 0, 1, 1}};
  for (const Case& c : cases) {
    KernelFixture f;
    f.map->origin = {100, 100};
    TCommandEntry e;
    e.kind = kCmdScroll;
    e.a = c.dx;
    e.b = c.dy;
    e.c = c.flag;
    f.kernel->CommandLine().PostEntry(e);
    f.kernel->Tick();
    EXPECT_EQ(f.cursor->kind, c.kind) << c.dx << "," << c.dy;
  }
  KernelFixture f;  // a scroll that cannot move the origin changes no cursor
  TCommandEntry e;
  e.kind = kCmdScroll;
  e.a = -10;
  e.c = 1;
  f.kernel->CommandLine().PostEntry(e);
  f.kernel->Tick();
  EXPECT_EQ(f.cursor->kind, 1);
}

TEST(Kernel, SoundCommands) {
  KernelFixture f;
  auto* owner = f.Spawn(0, 62, "ball");
  f.kernel->SoundState().scaleX = 0.5f;  // the sound device maps positions, not the command line
  f.kernel->CommandLine().PostSound(3, owner, 1, 0, 1, 20, 40);
  f.kernel->CommandLine().PostObjectSound(owner, owner, 1, 1, 1, 0, 0);  // play, looping
  f.kernel->Tick();
  EXPECT_EQ(f.log.Matching("sound"),
            (std::vector<std::string>{"sound n62:3 at 40.000000,20.000000,0.000000", "sound n62:3 play",
                                      "sound o62:ball loop 1", "sound o62:ball at 0.000000,0.000000,0.000000",
                                      "sound o62:ball play"}));
  EXPECT_EQ(f.log.Count("ball remembers sound"), 1u);
  f.log.Clear();
  f.kernel->CommandLine().PostObjectSound(owner, owner, 0, 1, 1, 0, 0);  // loop set, play 0: stop looping
  f.kernel->Tick();
  EXPECT_EQ(f.log.Matching("sound"), (std::vector<std::string>{"sound o62:ball loop 0"}));
  f.log.Clear();
  owner->killed = true;
  f.kernel->CommandLine().PostObjectSound(owner, owner, 1, 1, 1, 0, 0);
  f.kernel->Tick();
  EXPECT_TRUE(f.log.Matching("sound").empty());
}

TEST(Kernel, SlowSoundsDegradeSound) {
  KernelFixture f;
  std::vector<std::string> logs;
  f.kernel->OnEventLog = [&](TGPStructure*, const std::string& name, const std::string& msg) {
    logs.push_back(name + ": " + msg);
  };
  f.sounds.playDelayMs = 131;
  f.kernel->CommandLine().PostSound(1, nullptr, 1, 0, 1, 0, 0);
  f.kernel->Tick();
  EXPECT_FALSE(f.sound.is3D);
  f.kernel->CommandLine().PostSound(1, nullptr, 1, 0, 1, 0, 0);
  f.kernel->Tick();
  EXPECT_FALSE(f.kernel->SoundState().soundOn);
  EXPECT_EQ(logs, (std::vector<std::string>{"TGP_CMD0: 3D Sound is disabled. Sound processing delay is 131.",
                                            "TGP_CMD0: Attempt to disable sound. Processing delay is 131."}));
  f.kernel->CommandLine().PostSound(1, nullptr, 1, 0, 1, 0, 0);
  f.log.Clear();
  f.kernel->Tick();
  EXPECT_TRUE(f.log.Matching("sound").empty());  // sound is off
}

TEST(Kernel, SelectionCommands) {
  KernelFixture f;
  f.kernel->selectionMode = 2;
  auto* a = f.Spawn(0, 3, "a");
  auto* b = f.Spawn(0, 3, "b");
  auto* c = f.Spawn(1, 3, "c");
  auto select = [&](TGPStructure* o, bool add) {
    TCommandEntry e;
    e.kind = kCmdSelect;
    e.target = o;
    e.a = add ? 1 : 0;
    f.kernel->CommandLine().PostEntry(e);
    f.kernel->Tick();
  };
  auto* crowd0 = static_cast<fakes::TFakeCrowd*>(f.Nation(0)->Crowd());
  select(a, false);
  EXPECT_EQ(f.kernel->selection.Get(), a);
  select(b, true);  // same nation with add: the crowd becomes the selection
  EXPECT_EQ(f.kernel->selection.Get(), &crowd0->AsStructure());
  EXPECT_EQ(crowd0->members.size(), 2u);
  select(c, false);  // another nation: the old crowd is emptied
  EXPECT_TRUE(crowd0->members.empty());
  EXPECT_EQ(f.kernel->selection.Get(), c);
  select(c, false);  // the same object again leaves the selection
  EXPECT_EQ(f.kernel->selection.Get(), nullptr);
  f.kernel->selectionMode = 1;
  select(a, false);
  EXPECT_EQ(f.kernel->selection.Get(), nullptr);
}

TEST(Kernel, CommandsForWidgetsThatWentAwayDoNothing) {
  KernelFixture f;
  auto* w = new fakes::TFakeWidget(f.log, f.kernel.get(), "temp");
  f.kernel->AddWidget(w);
  f.kernel->CommandLine().PostHide(w);
  f.kernel->CommandLine().PostClick(w, nullptr, 1);
  delete w;
  f.kernel->Tick();
  EXPECT_TRUE(f.log.Matching("form temp").empty());
}

}  // namespace
}  // namespace gp
