#include "brickgame/panels/panel_handlers.h"

#include <algorithm>

#include "engine/util/format.h"
#include "platform/files.h"
#include "platform/folders.h"

#include "brickgame/input/key_config.h"
#include "brickgame/input/input_states.h"
#include "brickgame/input/key_editing.h"

namespace glendrix {

std::string AboutText(const ProductInfo& p) {
  return p.name + "\n\nVersion " + p.version + "\n\n" + p.copyright + "\n\n\n";
}

ModalTexts ModalMessageTexts(int n, const std::function<std::string(const std::string&)>& archiveString,
                             const gp::TFormatArgs& args, const ProductInfo& product) {
  ModalTexts t;
  const std::string number = std::to_string(n);
  t.title = archiveString("Title_Message_" + number + "_");
  if (n == 15) {
    t.text = AboutText(product);
  } else {
    const std::string format = archiveString("Message_" + number + "_");
    t.text = gp::TryFormat(format, args).value_or(format);
  }
  return t;
}

namespace {
// An archive format with one number; the bare number when the format does not fit.
std::string FormatNumber(const std::string& format, int32_t value) {
  return gp::TryFormat(format, {static_cast<int64_t>(value)}).value_or(std::to_string(value));
}
bool Is(const gp::TDXInputStates& key, int button) { return key == Only(Button(button)); }
constexpr int kEnter = 13, kEsc = 11;
constexpr auto& kEditedStateOrder = kEditedStates;
}  // namespace

void PanelHandlers::On_Link_MainPanel_Show() {
  host_.EndGames();
  host_.PointCursorAt("MainPanel", "BT_NewGames");
  host_.SetControlVisible("TB_Updata", false);
}

void PanelHandlers::On_Link_Main_DXKey_Ok(gp::TDXInputStates& key) {
  if (!Is(key, kEnter)) return;
  key.reset();
  On_Link_NewGame_Show(subjects_);
}

void PanelHandlers::On_Link_Main_DXKey_Cancel(gp::TDXInputStates& key) {
  if (!Is(key, kEsc)) return;
  key.reset();
  On_Link_Glendrix_Exit();
}

void PanelHandlers::On_Link_OnClick_Option() {
  host_.HidePanel("MainPanel");
  host_.ShowPanel("OptionPanel", "MainPanel");
}

void PanelHandlers::On_Link_Help() {
  host_.HidePanel("MainPanel");
  host_.ShowPanel("Help", "MainPanel");
}

void PanelHandlers::On_Link_Credits_Create() {
  host_.HidePanel("MainPanel");
  host_.ShowPanel("Credits", "MainPanel");
}

void PanelHandlers::On_Link_About_Show() {
  host_.ClearPendingClick();
  host_.ShowModalMessage(15, 8, {}, kButtonOk);
}

void PanelHandlers::On_Link_Glendrix_Exit() {
  host_.ClearPendingClick();
  if (host_.ShowModalMessage(10, 10, {}, kButtonOk | kButtonCancel) == 1) host_.CloseProgram();
}

void PanelHandlers::On_Link_OnClick_Halt() { host_.CloseProgram(); }

void PanelHandlers::On_Link_HelpHTML() {
  host_.ClearPendingClick();
  host_.OpenHelpFile();
}

void PanelHandlers::On_Link_NewGame_Show(std::vector<SubjectEntry> subjects) {
  host_.PointCursorAt("NewGames", "TB_Start_NewGame");
  host_.SetControlText("L_CurrentSubject", "");
  host_.SetControlEnabled("Ed_User_Name", true);
  host_.HidePanel("MainPanel");
  host_.ShowPanel("NewGames", "MainPanel");
  player_.subjectFile.clear();
  selected_ = -1;
  if (player_.difficulty < 1 || player_.difficulty > 3) player_.difficulty = 1;
  for (int i = 1; i <= 3; ++i) host_.SetControlChecked("CB_Difficulty_" + std::to_string(i), false);
  host_.SetControlChecked("CB_Difficulty_" + std::to_string(player_.difficulty), true);
  host_.SetControlEnabled("TB_Start_NewGame", false);
  host_.SetControlText("Ed_User_Name", player_.playerName);
  for (const char* label : {"Subject", "Player", "Difficulty", "TL_MsgSubject"})
    host_.SetControlText(std::string(label) == "TL_MsgSubject" ? label : std::string("Lb_") + label,
                         host_.ArchiveString(std::string(label) + "_"));
  subjects_ = std::move(subjects);
  if (subjects_.size() > static_cast<size_t>(kMaxSubjectRows)) subjects_.resize(kMaxSubjectRows);
  haveSubjects_ = true;
  if (!subjects_.empty()) On_Link_OnClick_Tema(0);
}

void PanelHandlers::On_Link_OnClick_Tema(int row) {
  if (!haveSubjects_ || row < 0 || row >= static_cast<int>(subjects_.size())) return;
  const SubjectEntry& e = subjects_[static_cast<size_t>(row)];
  host_.SetControlText("Im_PreViewSubject", e.previewName);
  player_.subjectFile = e.fileName;
  player_.subjectName = e.displayName;
  selected_ = row;
  host_.SetControlEnabled("TB_Start_NewGame", true);
  host_.SetControlText("TL_MsgSubject", "");
}

void PanelHandlers::On_Link_Difficulty_CheckBox(int number) {
  if (number < 1 || number > 3) return;
  for (int i = 1; i <= 3; ++i) host_.SetControlChecked("CB_Difficulty_" + std::to_string(i), i == number);
  player_.difficulty = number;
}

void PanelHandlers::On_Link_NewGame_Hide(const std::string& editText) {
  player_.playerName = editText.substr(0, kNameLength);
  host_.SetControlText("Im_PreViewSubject", "");
  subjects_.clear();
  haveSubjects_ = false;
}

void PanelHandlers::On_Link_OnClick_StartNewGame() {
  if (!haveSubjects_ || player_.subjectFile.empty() || selected_ < 0) return;
  host_.HidePanel("NewGames");
  host_.StartGame(player_.subjectFile, player_, -1, false);
}

void PanelHandlers::On_Link_NewGame_DXKey_Ok(gp::TDXInputStates& key) {
  if (!Is(key, kEnter)) return;
  key.reset();
  if (host_.NameEditFocused()) return;
  On_Link_OnClick_StartNewGame();
}

void PanelHandlers::On_Link_Load_Show() {
  host_.PointCursorAt("Load_Games", "TB_Cancel_Load");
  const SavedGames::Slots slots = saves_.Read();
  for (int n = 1; n <= kSaveSlots; ++n) {
    const std::string s = std::to_string(n);
    const auto& slot = slots[static_cast<size_t>(n - 1)];
    std::string picture;
    if (slot && !slot->picture.empty() && !pictureFolder_.empty() && platform::MakeFolders(pictureFolder_)) {
      picture = platform::JoinPath(pictureFolder_, SafeFileName("Save_" + s + "_" + slot->record.playerName) + ".BMP");
      if (!platform::WriteFileAtomically(picture, slot->picture)) picture.clear();
    }
    host_.SetControlPictureFile("Im_Load_" + s, picture);
    host_.SetControlText("Lb_Load_" + s, slot ? slot->record.playerName : "");
    host_.SetControlText("Lb_Load_Count_" + s, slot ? FormatNumber(host_.ArchiveString("Count_"), slot->record.score) : "");
    host_.SetControlText("Lb_Load_Level_" + s, slot ? FormatNumber(host_.ArchiveString("Level_"), slot->record.level) : "");
  }
}

bool PanelHandlers::SlotUsed(const std::string& imageName) {
  const int n = SlotOfControl(imageName);
  return n != 0 && saves_.ReadSlot(n).has_value();
}

void PanelHandlers::On_Link_Load_Games(const std::string& imageName) {
  const int n = SlotOfControl(imageName);
  if (n == 0) return;
  auto record = saves_.ReadSlot(n);
  if (!record) return;
  if (!host_.FileExistsInData(record->subjectFile)) {
    host_.ShowModalMessage(26, 11, {record->subjectFile}, kButtonOk);
    return;
  }
  host_.ClearNations();
  host_.EndGames();
  host_.HidePanel("Load_Games");
  player_ = *record;
  host_.StartGame(record->subjectFile, player_, record->level - 1, true);
}

void PanelHandlers::On_Link_Credits_Show(const std::string& registryVersion) {
  host_.PointCursorAt("Credits", "TB_Credits_Cancel");
  host_.SetControlText("L_Name_PRG", product_.name);
  host_.SetControlText("L_Version_PRG", "Version " + (registryVersion.empty() ? product_.version : registryVersion));
  host_.SetControlText("L_Copyright_PRG", product_.copyright);
  const auto& rows = CreditRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    host_.SetControlText("TGrid_Credits:" + std::to_string(i) + ":0", rows[i].first);
    host_.SetControlText("TGrid_Credits:" + std::to_string(i) + ":1", rows[i].second);
  }
}

const std::vector<std::pair<std::string, std::string>>& CreditRows() {
  static const std::vector<std::pair<std::string, std::string>> rows = {
      {"Producer", "The Glendrix team"},      {"Lead Programmer", "The Glendrix team"},
      {"Internet Programmer", "The Glendrix team"}, {"Concept Artist", "Generated in code"},
      {"3D Artist", "Generated in code"},     {"Original Music", "Generated in code"},
      {"Level Design", "The Glendrix team"},  {"Webmaster", "The Glendrix team"}};
  return rows;
}

void PanelHandlers::On_Link_ShowHelp(int expandedRows) {
  host_.PointCursorAt("Help", "TB_Cancel_Help");
  for (int i = 0; i < 6; ++i) host_.SetControlText("CG_KeyHelp:" + std::to_string(i), host_.FirstKeyName(kEditedStateOrder[i]));
  static const int sequence[] = {12, 8, 9, 4, 7, 5, 3, 10, 6, 11, 13, 14, 15, 16, 17, 18, 19};
  std::vector<std::string> titles = host_.ArchiveStringList("Title_Key_");
  const int rows = std::min<int>(expandedRows - 1, static_cast<int>(std::size(sequence)));
  for (int i = 1; i <= rows; ++i) {
    const std::string title = titles.empty() ? "Test" : (static_cast<size_t>(i - 1) < titles.size() ? titles[static_cast<size_t>(i - 1)] : "");
    host_.SetControlText("CG_ExpanKeyHelp:" + std::to_string(i) + ":0", title);
    host_.SetControlText("CG_ExpanKeyHelp:" + std::to_string(i) + ":1", host_.FirstKeyName(Button(sequence[i - 1])));
  }
}

void PanelHandlers::On_Link_Logo_Hide() { host_.ShowPanel("MainPanel", ""); }

void PanelHandlers::On_Link_Logo_Key(gp::TDXInputStates& key) {
  if (key.any()) host_.EndLogoShowTime();
}

void PanelHandlers::On_Link_OnClick_Concel(const std::string& form) {
  host_.HidePanel(form);
  const std::string from = host_.OpenedFrom(form);
  if (!from.empty()) host_.ShowPanel(from, form);
}

void PanelHandlers::On_Link_CallBackMain(const std::string& form) {
  host_.ShowPanel("MainPanel", host_.FocusedForm());
  host_.HidePanel(form);
}

void PanelHandlers::On_Link_DXKeyDown(const std::string& form, gp::TDXInputStates& key) {
  const uint8_t state = host_.KernelState();
  if (state != 3 && state != 4) return;
  host_.PassKeysToControls(form, key);
  if (!Is(key, kEsc)) return;
  const std::string from = host_.OpenedFrom(form);
  if (!from.empty()) {
    host_.HidePanel(form);
    host_.ShowPanel(from, form);
    key.reset();
  } else if (form != "MainPanel") {
    host_.HidePanel(form);
  }
}

void PanelHandlers::On_Link_Message_DXKey_Ok(const std::string& form, gp::TDXInputStates& key) {
  if (!Is(key, kEnter)) return;
  key.reset();
  host_.ClickButton(form, "Ok_Message");
}

}  // namespace glendrix
