#pragma once
// A host for the rules: records what the game asks of its forms and answers the name prompt
// from a script.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ratgame/game.h"

namespace quirapo {

class FakeHost final : public GameHost {
 public:
  void PlaySound(Sound sound) override { sounds.push_back(sound); }
  void ShowMessage(const std::string& title, const std::string& text) override {
    messages.push_back(title + " | " + text);
    if (duringMessage) duringMessage();
  }
  std::string AskName(const std::string& title, const std::string& prompt) override {
    prompts.push_back(title + " | " + prompt);
    if (names.empty()) return {};
    std::string name = names.front();
    names.pop_front();
    return name;
  }
  void ShowShop() override { ++shopShown; }
  void ShowRecords() override { ++recordsShown; }
  void TimersChanged() override {
    ++timersChanged;
    if (onTimersChanged) onTimersChanged();
  }

  std::vector<Sound> sounds;
  std::vector<std::string> messages;
  std::vector<std::string> prompts;
  std::deque<std::string> names;
  std::function<void()> duringMessage;
  std::function<void()> onTimersChanged;
  int shopShown = 0;
  int recordsShown = 0;
  int timersChanged = 0;
};

}  // namespace quirapo
