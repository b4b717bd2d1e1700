#pragma once
// The main form as the panels see it: it keeps the controls' state and logs what was asked.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "brickgame/panels/panel_handlers.h"

namespace glendrix {

struct FakeForm : IPanelHost {
  std::vector<std::string> log;
  std::map<std::string, std::string> text;
  std::map<std::string, bool> enabled, checked, visible;
  int answer = 1;
  bool editFocused = false;
  std::set<std::string> dataFiles = {"Classic.lv"};

  void ShowPanel(const std::string& n, const std::string& from) override { log.push_back("show " + n + " from " + from); }
  void HidePanel(const std::string& n) override { log.push_back("hide " + n); }
  void PointCursorAt(const std::string&, const std::string& c) override { log.push_back("cursor " + c); }
  void SetControlText(const std::string& c, const std::string& t) override { text[c] = t; }
  void SetControlEnabled(const std::string& c, bool e) override { enabled[c] = e; }
  void SetControlChecked(const std::string& c, bool e) override { checked[c] = e; }
  void SetControlVisible(const std::string& c, bool e) override { visible[c] = e; }
  void ClearPendingClick() override { log.push_back("unclick"); }
  int ShowModalMessage(int n, int image, const std::vector<std::string>& args, uint8_t buttons) override {
    log.push_back("message " + std::to_string(n) + " image " + std::to_string(image) + " buttons " +
                  std::to_string(buttons) + (args.empty() ? "" : " " + args[0]));
    return answer;
  }
  void CloseProgram() override { log.push_back("close"); }
  void OpenHelpFile() override { log.push_back("help file"); }
  void EndGames() override { log.push_back("end games"); }
  void ClearNations() override { log.push_back("clear nations"); }
  bool FileExistsInData(const std::string& f) override { return dataFiles.count(f) != 0; }
  void StartGame(const std::string& file, const PlayerRecord& r, int level, bool loaded) override {
    log.push_back("start " + file + " difficulty " + std::to_string(r.difficulty) + " level " + std::to_string(level) +
                  (loaded ? " loaded" : ""));
  }
  bool NameEditFocused() override { return editFocused; }
  std::string ArchiveString(const std::string& key) override {
    if (key == "Count_" || key == "Level_") return key + "%d";
    if (key == "Message_26_") return "%s is missing";
    return key + "409";
  }
  uint8_t state = 4;
  std::map<std::string, std::string> openedFrom;
  uint8_t KernelState() override { return state; }
  std::string OpenedFrom(const std::string& f) override { return openedFrom[f]; }
  std::string FocusedForm() override { return "NewGames"; }
  void PassKeysToControls(const std::string& f, gp::TDXInputStates&) override { log.push_back("keys to " + f); }
  void ClickButton(const std::string& f, const std::string& b) override { log.push_back("click " + f + "." + b); }
  void PostSound(int n, const std::string& c) override { log.push_back("sound " + std::to_string(n) + " " + c); }
  void EndLogoShowTime() override { log.push_back("logo ends"); }
  std::string FirstKeyName(int state) override { return "key" + std::to_string(state); }
  std::vector<std::string> ArchiveStringList(const std::string&) override { return {"Help", "Save"}; }
  void SetControlPictureFile(const std::string& c, const std::string& path) override { text[c] = path; }
};

}  // namespace glendrix
