#include "brickgame/hud/hud_builder.h"

#include <algorithm>
#include <optional>

#include "brickgame/hud/hud_description.h"
#include "engine/core/game_data.h"
#include "engine/data/level_stream.h"
#include "engine/interface/property_binding.h"
#include "engine/kernel/kernel.h"
#include "engine/util/system.h"
#include "engine/widgets/hud.h"
#include "engine/widgets/text.h"

namespace glendrix {

using gp::TGPField;
using gp::TGPFieldType;
using gp::TGPStructure;

namespace {

// The game variable a "Field=" value names among those the widget may show.
TGPField** FieldNamed(gp::TGameVariables& v, const std::optional<std::string>& name,
                      std::initializer_list<const char*> allowed) {
  if (!name) return nullptr;
  if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return *name == a; }) == allowed.end()) {
    return nullptr;
  }
  if (*name == "fd_Level") return &v.fd_Level;
  if (*name == "fd_Count") return &v.fd_Count;
  if (*name == "fd_FPS") return &v.fd_FPS;
  if (*name == "fd_Difficulty") return &v.fd_Difficulty;
  if (*name == "fd_Life") return &v.fd_Life;
  if (*name == "fd_Prizes") return &v.fd_Prizes;
  if (*name == "fd_Count_1") return &v.fd_Count_1;
  return nullptr;
}

std::optional<int> ClassOf(const std::string& line) {
  const std::optional<std::string> id = HudKeyValue(line, "IDClass");
  return id ? HudInteger(*id) : std::nullopt;
}

TGPFieldType FieldKind(const std::optional<std::string>& name) {
  static const char* const names[] = {"ftNo",   "ftString", "ftInteger", "ftBoolean", "ftFloat",  "ftDate",
                                      "ftTime", "ftBytes",  "ftMemo",    "ftGraphic", "ftArray"};
  if (name) {
    for (size_t i = 0; i < std::size(names); ++i) {
      if (*name == names[i]) return static_cast<TGPFieldType>(i);
    }
  }
  return TGPFieldType::ftInteger;
}

void SetKey(TGPStructure& widget, const std::string& key, const gp::TPathValue& value) {
  try {
    gp::SetPropertyByPath(nullptr, widget, key, value);
  } catch (const std::exception&) {
    // A key with a value the property does not take is skipped.
  }
}

}  // namespace

void THudBuilder::ApplyIntegers(TGPStructure& widget, const std::string& line, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    const std::optional<std::string> text = HudKeyValue(line, key);
    if (!text) continue;
    if (const std::optional<int32_t> v = HudInteger(*text)) SetKey(widget, key, *v);
  }
}

void THudBuilder::ApplyTexts(TGPStructure& widget, const std::string& line, const std::vector<std::string>& keys) {
  for (const std::string& key : keys) {
    if (const std::optional<std::string> text = HudKeyValue(line, key)) SetKey(widget, key, *text);
  }
}

void THudBuilder::AddFont(const std::string& line) {
  const std::optional<std::string> name = HudKeyValue(line, "Font.Name");
  if (!name || name->empty()) return;
  gp::InstallFont(*name);
  fonts_.push_back(*name);
}

void THudBuilder::BuildDataText(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  TGPField** field = FieldNamed(kernel_.Variables().refs, HudKeyValue(line, "Field"), {"fd_Level", "fd_Count", "fd_FPS"});
  if (!id || field == nullptr) return;
  auto* w = new gp::TGPDataText(panel, *field, TGPFieldType::ftInteger, *id);
  ApplyIntegers(*w, line, {"Font.Size", "Font.Color"});
  ApplyTexts(*w, line, {"Font.Name", "Alignment", "TxtFormat"});
  ApplyIntegers(*w, line, {"Left", "Top", "PatternWidth", "PatternHeight", "Offset"});
  AddFont(line);
}

void THudBuilder::BuildText(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  if (!id) return;
  auto* w = new gp::TGPText(panel, *id);
  ApplyIntegers(*w, line, {"Font.Size", "Font.Color"});
  ApplyTexts(*w, line, {"Font.Name", "Alignment"});
  ApplyIntegers(*w, line, {"Left", "Top", "PatternWidth", "PatternHeight"});
  if (const std::optional<std::string> user = HudKeyValue(line, "UserName"); user && !user->empty()) {
    w->SetText(host_.PlayerName());
  }
  AddFont(line);
}

void THudBuilder::BuildProgress(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  TGPField** field = FieldNamed(kernel_.Variables().refs, HudKeyValue(line, "Field"), {"fd_Count_1"});
  if (!id || field == nullptr) return;
  auto* w = new gp::TGPProgress(panel, *field, TGPFieldType::ftInteger, *id);
  ApplyIntegers(*w, line, {"Left", "Top", "MinValue", "MaxValue"});
}

void THudBuilder::BuildIcon(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  TGPField** field = FieldNamed(kernel_.Variables().refs, HudKeyValue(line, "Field"),
                                {"fd_Level", "fd_Count", "fd_FPS", "fd_Difficulty"});
  if (!id || field == nullptr) return;
  auto* w = new gp::TGPIcon(panel, *field, *id);
  ApplyIntegers(*w, line, {"Left", "Top"});
  ApplyTexts(*w, line, {"FlagChange"});
  if (const size_t at = line.find("Correspondence="); at != std::string::npos) {
    if (const auto ids = ParseCorrespondence(line.substr(at + 15))) w->SetIcons(*ids);
  }
}

void THudBuilder::BuildCountArray(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  TGPField** field = FieldNamed(kernel_.Variables().refs, HudKeyValue(line, "Field"),
                                {"fd_Level", "fd_Count", "fd_FPS", "fd_Difficulty", "fd_Prizes"});
  if (!id || field == nullptr) return;
  auto* w = new gp::TGPCountArray(panel, *field, FieldKind(HudKeyValue(line, "Type")), *id);
  ApplyIntegers(*w, line, {"Left", "Top"});
}

void THudBuilder::BuildCount(TGPStructure* panel, const std::string& line) {
  const std::optional<int> id = ClassOf(line);
  TGPField** field = FieldNamed(kernel_.Variables().refs, HudKeyValue(line, "Field"),
                                {"fd_Level", "fd_Count", "fd_FPS", "fd_Difficulty", "fd_Life"});
  if (!id || field == nullptr) return;
  auto* w = new gp::TGPCount(panel, *field, *id);
  ApplyIntegers(*w, line, {"Left", "Top"});
  ApplyTexts(*w, line, {"FlagChange"});
  ApplyIntegers(*w, line, {"MinValue", "MaxValue"});
}

bool THudBuilder::BuildHudWidget(TGPStructure* panel, const std::string& line) {
  using Builder = void (THudBuilder::*)(TGPStructure*, const std::string&);
  static const std::pair<const char*, Builder> constructors[] = {
      {"TGPDataText.Create", &THudBuilder::BuildDataText},   {"TGPText.Create", &THudBuilder::BuildText},
      {"TGPProgress.Create", &THudBuilder::BuildProgress},   {"TGPIcon.Create", &THudBuilder::BuildIcon},
      {"TGPCountArray.Create", &THudBuilder::BuildCountArray}, {"TGPCount.Create", &THudBuilder::BuildCount}};
  for (const auto& [name, build] : constructors) {
    if (line.find(name) == std::string::npos) continue;
    (this->*build)(panel, line);
    return true;
  }
  return false;
}

void THudBuilder::BuildDescribed(const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines) {
  bool last = false;
  bool any = false;
  for (const gp::THierarchyOfInterface& p : record.panels) {
    auto* panel = new gp::TGPPanel(&kernel_, p.classId);
    panel->SetName(p.name);
    std::string line;
    while (TakeNextDescription(lines, p.classId, line)) {
      last = BuildHudWidget(panel, line);
      any = true;
    }
    if (!last || !any) {
      host_.ShowSystemMessage(-1, kMessageEmptyPanel, "");
      throw EHudError("The HUD panel " + p.name + " has no widget");
    }
  }
}

namespace {
// The texts of the built-in layout are drawn in the font the shipped HUD descriptions name (a
// text widget without a font name draws nothing).
constexpr const char* kBuiltInFont = "DejaVu Sans";
}  // namespace

void THudBuilder::BuildBuiltIn(const gp::TRecordInterfaceGame& record) {
  gp::TGameVariables& v = kernel_.Variables().refs;
  for (const gp::THierarchyOfInterface& p : record.panels) {
    auto* panel = new gp::TGPPanel(&kernel_, p.classId);
    panel->SetName(p.name);
    auto place = [](gp::TGPInterface* w, int left, int top) {
      w->SetLeft(left);
      w->SetTop(top);
    };
    auto dataText = [&](TGPField*& field, int left, int top, int width, const char* format, int offset,
                        gp::TGPAlignment alignment) {
      auto* w = new gp::TGPDataText(panel, field, TGPFieldType::ftInteger, 1);
      place(w, left, top);
      w->SetPatternWidth(width);
      w->SetPatternHeight(20);
      w->SetTxtFormat(format);
      w->SetOffset(offset);
      w->SetAlignment(alignment);
      w->Font().SetName(kBuiltInFont);
      w->Font().SetSize(18);
    };
    switch (p.classId) {
      case 1: {
        dataText(v.fd_Level, 29, 122, 157, "Level %D", 1, gp::TGPAlignment::gaCenter);
        // The name's box first: widgets draw in the order they were made.
        place(new gp::TGPIcon(panel, v.fd_Difficulty, 2), 25, 50);
        auto* name = new gp::TGPText(panel, 1);
        place(name, 29, 55);
        name->SetPatternWidth(157);
        name->SetPatternHeight(40);
        name->SetAlignment(gp::TGPAlignment::gaCenter);
        name->Font().SetName(kBuiltInFont);
        name->Font().SetSize(25);
        name->SetText(host_.PlayerName());
        place(new gp::TGPIcon(panel, v.fd_Difficulty, 27), 25, 185);
        dataText(v.fd_Count, 50, 185, 130, "%D", 0, gp::TGPAlignment::gaRightJustify);
        place(new gp::TGPCountArray(panel, v.fd_Prizes, TGPFieldType::ftArray, 19), 30, 416);
        auto* gauge = new gp::TGPProgress(panel, v.fd_Count_1, TGPFieldType::ftInteger, 17);
        place(gauge, 21, 469);
        gauge->SetShown(false);
        auto* weapon = new gp::TGPIcon(panel, v.fd_Difficulty, 23);
        place(weapon, 43, 333);
        weapon->SetIcons({23, 24, 25});
        break;
      }
      case 2: {
        auto* lives = new gp::TGPCount(panel, v.fd_Life, 18);
        place(lives, 18, 16);
        lives->SetLimits(0, 24);
        break;
      }
      case 3:
        place(new gp::TGPIcon(panel, v.fd_Difficulty, 26), 220, 3);
        break;
      default:
        break;
    }
  }
}

std::vector<std::string> THudBuilder::Build(const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines) {
  fonts_.clear();
  if (record.hudFlag != 0 && !lines.empty()) {
    BuildDescribed(record, lines);
  } else {
    BuildBuiltIn(record);
  }
  return fonts_;
}

}  // namespace glendrix
