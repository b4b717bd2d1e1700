#include "brickgame/rules/level_flow.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "brickgame/rules/bonus.h"
#include "brickgame/rules/game_rules.h"
#include "brickgame/rules/rule_flags.h"
#include "engine/behaviour/shared_behaviour.h"
#include "engine/core/game_data.h"
#include "engine/data/animation.h"
#include "engine/data/class_lists.h"
#include "engine/data/level_stream.h"
#include "engine/data/resource.h"
#include "engine/kernel/kernel.h"
#include "engine/objects/class_groups.h"
#include "engine/objects/game_object.h"
#include "engine/objects/kind_flags.h"
#include "engine/objects/prize_tables.h"
#include "engine/util/geometry.h"
#include "engine/util/random.h"
#include "engine/widgets/interface_widget.h"
#include "engine/world/map.h"
#include "engine/world/nation.h"
#include "platform/names.h"

namespace glendrix {

using gp::TGPObject;
using gp::TGPStructure;

namespace {

constexpr int kFirstBallDirection = 209;

std::string FileNameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string UpperExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ext;
}

std::unique_ptr<gp::TGPResource> OpenArchive(const std::string& path) {
  try {
    auto archive = std::make_unique<gp::TGPResource>(path, kShareDenyNone);
    if (archive->Status() == 0) return archive;
  } catch (const std::exception&) {
  }
  return nullptr;
}

bool HasItem(gp::TGPResource& archive, const std::string& collection, const std::string& item) {
  gp::TGPHashCollection* c = archive.GetCollection(collection);
  return c != nullptr && c->Find(item) != nullptr;
}

std::vector<std::string> ReadTextList(gp::TGPResource& archive, const std::string& collection,
                                      const std::string& item) {
  std::vector<std::string> lines;
  if (archive.SeekItem(collection, item)) gp::ReadStringListText(archive, lines);
  return lines;
}

gp::TGPField*& EnsureField(gp::TGPData& data, gp::TGPField*& ref, gp::TGPFieldType kind) {
  if (ref == nullptr) ref = data.AddField(nullptr, kind);
  return ref;
}

}  // namespace

void TLevelFlow::BindKernel() {
  kernel_.OnGPCreateGames = [this](TGPStructure* s, const std::string& path) { KernelCreateGames(s, path); };
  kernel_.OnDestroyGames = [this](TGPStructure* s) { KernelDestroyGames(s); };
  kernel_.OnGPNextLevel = [this](TGPStructure* s) { KernelNextLevel(s); };
  kernel_.OnGPLastLevel = [this](TGPStructure* s) { KernelLastLevel(s); };
  rules_.endOfGame = [this] { EndOfGame(); };
}

// ---------------------------------------------------------------- loading a level set

bool TLevelFlow::OpenLevelSet(const std::string& path, gp::TLevelHeader& header) {
  std::unique_ptr<gp::TLevelStream> stream;
  if (UpperExtension(path) == ".LV") {
    std::unique_ptr<gp::TGPResource> set = OpenArchive(path);
    if (set == nullptr || !HasItem(*set, "Subjects", "Subject")) {
      host_.ShowSystemMessage(-1, kMessageCannotOpen, FileNameOf(path));
      return false;
    }
    set->SeekItem("Subjects", "Subject");
    try {
      stream = std::make_unique<gp::TLevelStream>(path, set.get(), header, kShareDenyNone);
    } catch (const std::exception&) {
      host_.ShowSystemMessage(-1, kMessageBadLevelSet, FileNameOf(path));
      return false;
    }
    if (stream->Status() != 0) {
      host_.ShowSystemMessage(-1, kMessageBadLevelSet, FileNameOf(path));
      return false;
    }
    // The companion is named by the set: it must be a plain file of the resource folder.
    const std::string companionName = stream->Header().CompanionArchive();
    const std::optional<std::string> companionPath =
        platform::SafePathInside(host_.ResourceFolder(), companionName);
    std::string resolved = companionPath ? platform::ResolveName(host_.ResourceFolder(), companionName) : "";
    if (!companionPath || !std::filesystem::is_regular_file(resolved)) {
      host_.ShowSystemMessage(-1, kMessageNoCompanion, companionName);
      return false;
    }
    std::unique_ptr<gp::TGPResource> companion = OpenArchive(resolved);
    if (companion == nullptr) {
      host_.ShowSystemMessage(-1, kMessageCannotOpen, FileNameOf(resolved));
      return false;
    }
    kernel_.SetLevelArchives(std::move(companion), std::move(set));
  } else {
    try {
      stream = std::make_unique<gp::TLevelStream>(path, nullptr, header, kShareDenyNone);
    } catch (const std::exception&) {
      stream.reset();
    }
    if (stream == nullptr || stream->Status() != 0) {
      host_.ShowSystemMessage(-1, kMessageBadLevelSet, FileNameOf(path));
      return false;
    }
  }
  // The kernel points at the new reader before the old one goes.
  kernel_.SetLevelStream(stream.get());
  session_.levelStream = std::move(stream);
  return true;
}

void TLevelFlow::KernelCreateGames(TGPStructure* sender, const std::string& path) {
  (void)sender;
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 2, "");
  session_.levelSetPath = path;
  if (!OpenLevelSet(path, header)) return;
  gp::TGPResource* companion = kernel_.LevelArchive(0);
  gp::TGPResource* set = kernel_.LevelArchive(1);
  if (companion != nullptr) {
    if (companion->SeekItem("Strings", "PixSetGP")) gp::LoadClassLists("", companion);
    if (HasItem(*companion, "Strings", "MIDI_List")) session_.musicList = ReadTextList(*companion, "Strings", "MIDI_List");
  }
  const gp::TRecordInterfaceGame& record = session_.levelStream->Interface();
  if (auto* map = gp::TGPMap::Of(&kernel_)) {
    const int rows = record.height / 64, columns = record.width / 64;
    map->Resize(64, rows, columns, rows, columns, record.y, record.x, false);
    gp::MakeVibration(0, 0, 30, map->Vibration(), 3, 0, 0.3, 0.3, 35);
    map->OnGPSetKind = [this](TGPStructure* m, int32_t value) { rules_.MapSetKind(m, value); };
  }
  std::vector<std::string> lines;
  if (set != nullptr) lines = ReadTextList(*set, "Strings", "Script_Interface");
  std::vector<std::string> fonts;
  if (buildHud) fonts = buildHud(record, lines);
  session_.levelStream->CloseFile();
  CreateVariables();
  kernel_.MergeStrings(&fonts);
  if (companion != nullptr) ReadTuning(*companion);
}

void TLevelFlow::CreateVariables() {
  gp::TGPData& data = kernel_.Variables();
  gp::TGameVariables& v = data.refs;
  session_.medals = data.AddField(nullptr, gp::TGPFieldType::ftArray);
  session_.rank = data.AddField(nullptr, gp::TGPFieldType::ftInteger);
  EnsureField(data, v.fd_Level, gp::TGPFieldType::ftInteger)->SetValue(0);
  EnsureField(data, v.fd_Life, gp::TGPFieldType::ftInteger)->SetValue(5);
  EnsureField(data, v.fd_Count, gp::TGPFieldType::ftInteger)->SetValue(0);
  EnsureField(data, v.fd_Count_1, gp::TGPFieldType::ftInteger)->SetValue(0);
  EnsureField(data, v.fd_Prizes, gp::TGPFieldType::ftArray);
  if (v.fd_Difficulty == nullptr) EnsureField(data, v.fd_Difficulty, gp::TGPFieldType::ftInteger)->SetValue(1);
  session_.rank->SetValue(1);
}

void TLevelFlow::ReadTuning(gp::TGPResource& companion) {
  TSetTuning& t = session_.tuning;
  const std::pair<const char*, int32_t*> values[] = {
      {"AverageFactor", &t.averageFactor}, {"SizeLevel", &t.sizeLevel}, {"MinCountForTopList", &t.minCountForTopList},
      {"IntervalTimer", &t.intervalTimer}, {"SKB", &t.skb}, {"SS", &t.ss}, {"SGCB", &t.sgcb}, {"CCP", &t.ccp},
      {"SA", &t.sa}, {"FH", &t.fh}, {"UF", &t.uf}, {"TL", &t.tl}};
  for (const auto& [key, value] : values) {
    if (companion.SeekItem("Default", key)) *value = gp::ReadInt32OrZero(companion);
  }
  if (HasItem(companion, "Default", "SpeedDifficulty")) {
    int32_t speeds[6];
    companion.ReadRecord("Default", "SpeedDifficulty", sizeof speeds, speeds);
    for (int i = 0; i < 3; ++i) t.speedDifficulty[i] = {speeds[2 * i], speeds[2 * i + 1]};
  }
  if (HasItem(companion, "Default", "SuperSpeedup")) {
    double factors[3];
    companion.ReadRecord("Default", "SuperSpeedup", sizeof factors, factors);
    for (int i = 0; i < 3; ++i) gp::ObjectTuning().superSpeedup[i] = factors[i];
  }
}

void TLevelFlow::KernelDestroyGames(TGPStructure* sender) {
  (void)sender;
  kernel_.OnPUSH = nullptr;
  if (kernel_.LevelArchive(0) != nullptr) kernel_.ClearLevel();
  session_.medals = nullptr;
  session_.rank = nullptr;
  kernel_.OnPUSH = [this](TGPStructure* s) { rules_.KernelPush(s); };
  session_.gameRunning = false;
}

int TLevelFlow::LastLevelIndex() const {
  gp::TGPResource* companion = kernel_.LevelArchive(0);
  return companion != nullptr ? companion->ReadInteger("Default", "TLC") : 0;
}

// ---------------------------------------------------------------- starting a level

void TLevelFlow::StartLevel(int index, bool bonusShown) {
  if (gp::TListStructure* loose = kernel_.Attached()) loose->ReleaseAll();
  if (gp::IGameMap* map = kernel_.Map()) {
    map->ClearMap();
    map->AsStructure().SetKind(-gp::kKindBottomWall);
  }
  if (host_.SoundEffectsWanted() && kernel_.SoundDevice() != nullptr && !kernel_.SoundState().soundOn) {
    kernel_.SoundState().soundOn = true;
  }
  gp::TGPSprite::SetMirrorSwitch(false);
  gp::TLevelStream* stream = session_.levelStream.get();
  if (stream == nullptr) return;
  if (index < 0 || index >= stream->GetLevelCount()) index = 0;
  session_.currentLevel.reset();
  try {
    session_.currentLevel = stream->ReadLevel(index);
  } catch (const std::exception&) {
    host_.ShowSystemMessage(-1, kMessageBadLevelSet, FileNameOf(session_.levelSetPath));
    return;
  }
  const gp::TStructureOfLevel& level = *session_.currentLevel;
  session_.level.paddleHeight = level.paddleLineHeight;
  session_.level.bottomWallDuration = level.bottomWall;
  session_.level.paddleFreeze = level.paddleFreeze;
  gp::Playfield().bottomY = level.paddleLineHeight;
  gp::Playfield().freezeTime = level.paddleFreeze;
  gp::TGameVariables& v = kernel_.Variables().refs;
  gp::TrySetValue(v.fd_Count_1, 0);
  gp::TrySetValue(v.fd_Level, index);
  const int difficulty = std::clamp(gp::GameDifficulty(&kernel_), 1, 3);
  const double factor = level.ballSpeed[static_cast<size_t>(difficulty - 1)];
  gp::ObjectTuning().currentSpeedFactor = factor;
  host_.SetBallSpeedFactor(factor);
  session_.levelClearedLatch = false;
  session_.counters = TRuleCounters{};
  if (!level.nations.nations.empty()) CreateNations();
  if (!level.elements.empty() && kernel_.Map() != nullptr) kernel_.Map()->SetBackgroundClass(level.elements[0].a);
  PlayRandomMusic();
  stream->CloseFile();
  kernel_.SetState(gp::kStatePlay);
  kernel_.OnPUSH = [this](TGPStructure* s) { rules_.KernelPush(s); };
  session_.gameRunning = true;
  if (bonusShown) return;
  if (index > 0) {
    host_.ShowPanelMessage(kMessageLaterLevel, kLevelMessageImage, {level.name});
  } else {
    host_.ShowPanelMessage(kMessageFirstLevel, kLevelMessageImage, {stream->Header().Caption(), level.name});
  }
}

void TLevelFlow::CreateNations() {
  const gp::TStructureOfLevel& level = *session_.currentLevel;
  auto descriptionsOf = [&](int key) -> const std::vector<std::shared_ptr<gp::TGPGObj>>* {
    for (const gp::TStructurNation& n : level.nations.nations) {
      if (n.key == key) return &n.descriptions;
    }
    return nullptr;
  };
  // Creates every stored object of the nation; `each` gets the object, its description and its index.
  auto createNation = [&](int key, const std::function<void(gp::TGPNation&, TGPObject*, gp::TGPGObj&, size_t)>& each) {
    auto* nation = dynamic_cast<gp::TGPNation*>(kernel_.GetNation(key));
    if (nation == nullptr) return static_cast<gp::TGPNation*>(nullptr);
    nation->OnObjectCreated = nullptr;
    if (const auto* list = descriptionsOf(key)) {
      for (size_t i = 0; i < list->size(); ++i) {
        const std::shared_ptr<gp::TGPGObj>& d = (*list)[i];
        // Snapped to the map's cells: the collision rectangle starts on a cell boundary.
        TGPObject* o = nation->CreateObject(d->x, d->y, false, true, d->classId);
        if (o != nullptr) {
          o->SetLevelDescription(d);
          gp::AssignLevelDescription(*d, *o);
          o->EndCurrentOrder();
          o->PreloadImages();
        }
        each(*nation, o, *d, i);
      }
    }
    nation->OnObjectCreated = [this](TGPStructure* n, TGPObject* o) { NationObjectCreated(n, o); };
    return nation;
  };
  auto release = [this](TGPObject* o) {
    if (o != nullptr) kernel_.ReleaseObject(gp::kPoolObject, o);
  };

  TGPObject* paddle = nullptr;
  createNation(gp::kNationPaddle, [&](gp::TGPNation&, TGPObject* o, gp::TGPGObj& d, size_t) {
    if (o == nullptr) return;
    if (d.active == 0) return release(o);
    if (o->ClassId() != gp::kPaddleClass) return;
    paddle = o;
    // Snapped to its cell it would stand above its line until it first moves: it starts on the
    // level's paddle line, as a new life's paddle does.
    o->SetY(session_.level.paddleHeight);
    o->RunOnBirth();
    o->Show();
    o->SetOnChildAdded(&TGameRules::OnSort_Effect_Rocet);
  });

  const int mapHeight = gp::MapPixels(&kernel_).y;
  gp::TGPNation* balls = createNation(gp::kNationBalls, [&](gp::TGPNation& nation, TGPObject* o, gp::TGPGObj& d, size_t i) {
    if (o == nullptr) return;
    gp::TSplinterEvent split = [this](TGPStructure* s, TGPStructure* dest, const std::vector<int>& kinds,
                                      const std::vector<int>& classes) { rules_.ObjectSplinter(s, dest, kinds, classes); };
    gp::TNotifyEvent move = [this](TGPStructure* s) { rules_.ObjectMove(s); };
    o->OnGPSplinterEvent = split;
    o->OnGPMove = move;
    if (i == 0) {
      nation.AddEventBinding(d.classId, 0, split, 0, gp::kSlotSplinter);
      nation.AddEventBinding(d.classId, 0, move, 0, gp::kSlotMove);
    }
    if (o->ClassId() != gp::kNormalBallClass) return release(o);
    if (o->GetY() > mapHeight - 100 && paddle != nullptr) {
      o->ApplyLevelDescription();
      o->SetOwner(paddle);
      o->SetKind(static_cast<int32_t>(kBit21));
    } else {
      o->SetDGCDirection(kFirstBallDirection);
      gp::RegisterInMap(*o, false);
    }
    o->Show();
  });
  if (balls != nullptr) balls->SetObjectLimit(level.ballLimit > 1 ? level.ballLimit : 2);

  createNation(gp::kNationBricks, [&](gp::TGPNation& nation, TGPObject* o, gp::TGPGObj& d, size_t i) {
    if (o == nullptr) return;
    gp::TNotifyEvent end = [this](TGPStructure* s) { rules_.ObjectEndVibration(s); };
    o->OnGPBeginVibration = [](TGPStructure*) {};
    o->OnGPEndVibration = end;
    o->OnVibrationChange = [this](TGPStructure* s, uint8_t active, gp::TVibrationTail& tail, int32_t value) {
      rules_.ObjectVibrationStep(s, active, tail, value);
    };
    if (i == 0) {
      if (o->OnGPVibration) nation.AddEventBinding(d.classId, 0, o->OnGPVibration, 0, gp::kSlotVibration);
      nation.AddEventBinding(d.classId, 0, end, 0, gp::kSlotEndVibration);
    }
    if (const gp::TOneSlide* slide = o->CurrentSlide(); slide != nullptr && d.frame >= slide->LinesWidth) {
      o->SetFrame(slide->LinesWidth - 1);
    }
  });

  gp::TObjectTables& tables = gp::ObjectTables();
  tables.prizes.clear();
  tables.spawns.clear();

  int64_t total = 0;
  if (const auto* list = descriptionsOf(gp::kNationPrizes)) {
    for (const auto& d : *list) total += d->weight;
  }
  if (total == 0) total = 1;
  createNation(gp::kNationPrizes, [&](gp::TGPNation&, TGPObject* o, gp::TGPGObj& d, size_t) {
    if (o == nullptr) return;
    release(o);
    const int32_t low = tables.prizes.empty() ? 0 : tables.prizes.back().high;
    const int32_t high = static_cast<int32_t>(low + ((static_cast<int64_t>(d.weight) * 100) / total) * 1000 / 100);
    tables.prizes.push_back({1, low, high, d.AddParamInt1, d.classId});
  });

  if (auto* wanderers = dynamic_cast<gp::TGPNation*>(kernel_.GetNation(gp::kNationWanderers))) {
    wanderers->SetObjectLimit(-1);
  }
  session_.level.prizeChance = static_cast<int>(gp::RoundEven(1000.0 * level.prizeChance / 100.0));
  session_.level.spawnChance = static_cast<int>(gp::RoundEven(1000.0 * level.spawnChance / 100.0));
  const int difficulty = std::clamp(gp::GameDifficulty(&kernel_), 1, 3);
  gp::TGPNation* wanderers =
      createNation(gp::kNationWanderers, [&](gp::TGPNation& nation, TGPObject* o, gp::TGPGObj& d, size_t i) {
        if (o == nullptr) return;
        gp::TNotifyEvent end = [this](TGPStructure* s) { rules_.ObjectEndVibration(s); };
        o->OnGPEndVibration = end;
        o->toughness += (difficulty - 1) * 2;
        if (i == 0) nation.AddEventBinding(d.classId, 0, end, 0, gp::kSlotEndVibration);
        release(o);
        const int32_t low = tables.spawns.empty() ? 0 : tables.spawns.back().high;
        tables.spawns.push_back({2, low, low + 1000 * d.weight / 100, d.AddParamInt1, d.classId});
      });
  if (wanderers != nullptr) wanderers->SetObjectLimit(level.wanderLimit);

  gp::TGPNation* special = createNation(gp::kNationSpecial, [&](gp::TGPNation&, TGPObject* o, gp::TGPGObj&, size_t) {
    release(o);
  });
  if (special != nullptr) special->SetObjectLimit(level.nation5Limit);

  session_.level.gaugeMax = level.weaponGaugeMax;
  if (gp::TGPField* gauge = kernel_.Variables().refs.fd_Count_1) {
    if (auto* widget = dynamic_cast<gp::TGPInterface*>(gauge->Widget())) widget->SetRangeMax(level.weaponGaugeMax);
  }
}

void TLevelFlow::NationObjectCreated(TGPStructure* nation, TGPObject* object) {
  if (nation == nullptr || object == nullptr || !session_.currentLevel) return;
  const int cls = object->ClassId();
  for (const gp::TStructurNation& n : session_.currentLevel->nations.nations) {
    if (n.key != nation->Key()) continue;
    for (const auto& d : n.descriptions) {
      if (d->classId == cls || (gp::IsCollectablePrizeClass(d->classId) && gp::IsCollectablePrizeClass(cls))) {
        gp::AssignLevelDescription(*d, *object);
        return;
      }
    }
  }
  object->ApplyLevelDescription();
}

// ---------------------------------------------------------------- the level flow

void TLevelFlow::KernelNextLevel(TGPStructure* sender) {
  (void)sender;
  if (TGPObject* paddle = gp::KernelPaddle(&kernel_)) paddle->SetKind(-static_cast<int32_t>(kBit23));
  const int last = LastLevelIndex();
  const int b = VariableValue(kernel_.Variables().refs.fd_Level);
  if (b >= last || b == -1) {
    bonus_.CalculationOfBonus(b, true);
    EndOfGame();
    return;
  }
  StartLevel(b + 1, bonus_.CalculationOfBonus(b, false));
}

void TLevelFlow::KernelLastLevel(TGPStructure* sender) {
  (void)sender;
  const int a = VariableValue(kernel_.Variables().refs.fd_Level);
  if (TGPObject* paddle = gp::KernelPaddle(&kernel_)) paddle->SetKind(-static_cast<int32_t>(kBit23));
  gp::TLevelStream* stream = session_.levelStream.get();
  if (stream == nullptr) return;
  const int count = stream->GetLevelCount();
  if (count != a + 1 && a != -1) {
    gp::TrySetValue(kernel_.Variables().refs.fd_Level, count - 1);
    StartLevel(count - 1, false);
  }
  stream->CloseFile();
}

void TLevelFlow::EndOfGame() {
  PlayRandomMusic();
  session_.gameRunning = false;
  host_.ReturnToMainMenu();
}

void TLevelFlow::PlayRandomMusic() {
  if (session_.musicList.empty()) return;
  const std::string& piece = session_.musicList[static_cast<size_t>(gp::Random(static_cast<int>(session_.musicList.size())))];
  kernel_.PlayMusic(piece, 0, true);
  kernel_.PollMusic();
}

}  // namespace glendrix
