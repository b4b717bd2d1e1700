#pragma once
// The menu panels' handlers ("MainPanel", "NewGames", "Load_Games", "Credits", the common ones)
// behind a narrow host that the main form implements over the kernel and its in-game forms.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "brickgame/panels/player_record.h"
#include "brickgame/panels/saved_games.h"
#include "brickgame/panels/subject_list.h"
#include "engine/core/structure.h"
#include "engine/util/format.h"

namespace glendrix {

enum MessageButtons : uint8_t { kButtonOk = 1, kButtonCancel = 2 };

class IPanelHost {
 public:
  virtual ~IPanelHost() = default;
  virtual void ShowPanel(const std::string& name, const std::string& from) = 0;
  virtual void HidePanel(const std::string& name) = 0;
  virtual void PointCursorAt(const std::string& panel, const std::string& control) = 0;
  virtual void SetControlText(const std::string& control, const std::string& text) = 0;
  virtual void SetControlEnabled(const std::string& control, bool enabled) = 0;
  virtual void SetControlChecked(const std::string& control, bool checked) = 0;
  virtual void SetControlVisible(const std::string& control, bool visible) = 0;
  virtual void ClearPendingClick() = 0;
  // Modal message n with a picture and buttons; 1 = Ok.
  virtual int ShowModalMessage(int n, int image, const std::vector<std::string>& args, uint8_t buttons) = 0;
  virtual void CloseProgram() = 0;
  virtual void OpenHelpFile() = 0;
  virtual void EndGames() = 0;      // TGPKernel::DoDestroyGames
  virtual void ClearNations() = 0;
  virtual bool FileExistsInData(const std::string& fileName) = 0;
  // Binds KernelInput as the kernel's key handler, creates the games of the subject file and
  // starts the level (index, with the loaded record applied when `loaded`).
  virtual void StartGame(const std::string& subjectFile, const PlayerRecord& record, int levelIndex, bool loaded) = 0;
  virtual bool NameEditFocused() = 0;
  virtual std::string ArchiveString(const std::string& key) = 0;  // "Strings" item, language added
  // Forms and their controls.
  virtual uint8_t KernelState() = 0;
  virtual std::string OpenedFrom(const std::string& form) = 0;  // empty when not opened from one
  virtual std::string FocusedForm() = 0;
  virtual void PassKeysToControls(const std::string& form, gp::TDXInputStates& key) = 0;
  virtual void ClickButton(const std::string& form, const std::string& button) = 0;
  virtual void PostSound(int n, const std::string& control) = 0;  // at the control's centre
  virtual void EndLogoShowTime() = 0;
  // The names of the first keys of the states (for the help panel).
  virtual std::string FirstKeyName(int state) = 0;
  virtual std::vector<std::string> ArchiveStringList(const std::string& key) = 0;  // empty when absent
  // An image control shows a picture file (empty: the archive picture "Save_Default").
  virtual void SetControlPictureFile(const std::string& control, const std::string& path) = 0;
};

struct ProductInfo {
  std::string name = "Glendrix";
  std::string version;
  std::string copyright;
};

// The credits grid's rows: role and name.
const std::vector<std::pair<std::string, std::string>>& CreditRows();

// The about text: name, an empty line, "Version x", an empty line, copyright, two empty lines.
std::string AboutText(const ProductInfo& product);

// The title and text of modal message n from the archive strings (`archiveString` adds the
// language to the key it is given): "Title_Message_<n>_" and "Message_<n>_" formatted with the
// arguments (the format as it stands when it does not fit them); message 15 is the about text.
struct ModalTexts {
  std::string title, text;
};
ModalTexts ModalMessageTexts(int n, const std::function<std::string(const std::string&)>& archiveString,
                             const gp::TFormatArgs& args, const ProductInfo& product);

class PanelHandlers {
 public:
  PanelHandlers(IPanelHost& host, SavedGames& saves, ProductInfo product)
      : host_(host), saves_(saves), product_(std::move(product)) {}

  PlayerRecord& Player() { return player_; }
  // Where the saved games' pictures are written for the slot images (the data folder).
  void SetPictureFolder(std::string folder) { pictureFolder_ = std::move(folder); }

  // "MainPanel"
  void On_Link_MainPanel_Show();
  void On_Link_Main_DXKey_Ok(gp::TDXInputStates& key);
  void On_Link_Main_DXKey_Cancel(gp::TDXInputStates& key);
  void On_Link_OnClick_Option();
  void On_Link_Help();
  void On_Link_Credits_Create();
  void On_Link_About_Show();
  void On_Link_Glendrix_Exit();
  void On_Link_OnClick_Halt();
  void On_Link_HelpHTML();

  // "NewGames"
  void On_Link_NewGame_Show(std::vector<SubjectEntry> subjects);
  void On_Link_OnClick_Tema(int row);
  void On_Link_Difficulty_CheckBox(int number);
  void On_Link_NewGame_Hide(const std::string& editText);
  void On_Link_OnClick_StartNewGame();
  void On_Link_NewGame_DXKey_Ok(gp::TDXInputStates& key);

  // "Load_Games"
  void On_Link_Load_Show();
  bool SlotUsed(const std::string& imageName);  // the hover state 9 of a used slot image
  void On_Link_Load_Games(const std::string& imageName);

  // "Credits"
  void On_Link_Credits_Show(const std::string& registryVersion);

  // "Help": the two key grids, rows as "<grid>:<row>" or "<grid>:<row>:<column>".
  void On_Link_ShowHelp(int expandedRows);

  // "Logo"
  void On_Link_Logo_Hide();
  void On_Link_Logo_Key(gp::TDXInputStates& key);

  // Every panel.
  void On_Link_Enter_Button(const std::string& control) { host_.PostSound(0, control); }
  void On_Link_Exit_Button(const std::string& control) { host_.PostSound(1, control); }
  void On_Link_OnClick_Concel(const std::string& form);
  void On_Link_CallBackMain(const std::string& form);
  void On_Link_DXKeyDown(const std::string& form, gp::TDXInputStates& key);
  void On_Link_Message_DXKey_Ok(const std::string& form, gp::TDXInputStates& key);

  const std::vector<SubjectEntry>& Subjects() const { return subjects_; }
  int SelectedSubject() const { return selected_; }

 private:
  IPanelHost& host_;
  SavedGames& saves_;
  ProductInfo product_;
  std::string pictureFolder_;
  PlayerRecord player_;
  std::vector<SubjectEntry> subjects_;
  bool haveSubjects_ = false;
  int selected_ = -1;
};

}  // namespace glendrix
