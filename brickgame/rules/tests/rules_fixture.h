#pragma once
// The game's rules on a kernel of recording fakes with the engine's real objects, nations and
// map, and a host that records what the rules asked of the main window.
#include <string>
#include <vector>

#include "brickgame/rules/bonus.h"
#include "brickgame/rules/game_host.h"
#include "brickgame/rules/game_rules.h"
#include "brickgame/rules/game_session.h"
#include "engine/behaviour/tests/scenario.h"

namespace glendrix::testing {

class FakeHost : public IGameHost {
 public:
  std::vector<std::string> calls;
  std::string resourceFolder;
  void ShowSystemMessage(int mode, unsigned number, const std::string& argument) override {
    calls.push_back("system " + std::to_string(number) + " mode " + std::to_string(mode) + " " + argument);
  }
  void ShowPanelMessage(int number, int image, const std::vector<std::string>& arguments) override {
    std::string s = "panel " + std::to_string(number) + " image " + std::to_string(image);
    for (const std::string& a : arguments) s += " [" + a + "]";
    calls.push_back(s);
  }
  void ShowMedalMessage(int medal) override { calls.push_back("medal " + std::to_string(medal)); }
  void ShowRankMessage(int rank) override { calls.push_back("rank " + std::to_string(rank)); }
  void LogException(const std::string& className, const std::string& message) override {
    calls.push_back("log " + className + ": " + message);
  }
  void ReturnToMainMenu() override { calls.push_back("main menu"); }
  std::string ResourceFolder() const override { return resourceFolder; }
  std::string PlayerName() const override { return "Player"; }
  void SetBallSpeedFactor(double factor) override { ballSpeedFactor = factor; }
  double ballSpeedFactor = 0;
};

struct RulesWorld : gp::testing::Scenario {
  FakeHost host;
  TGameSession session;
  TBonusRules bonus{*kernel, session, host};
  TGameRules rules{*kernel, session, host, bonus};
  int endOfGames = 0;

  RulesWorld() {
    gp::TGameVariables& v = kernel->Variables().refs;
    v.fd_Level = kernel->Variables().AddField(nullptr, gp::TGPFieldType::ftInteger);
    v.fd_Count_1 = kernel->Variables().AddField(nullptr, gp::TGPFieldType::ftInteger);
    v.fd_Life->SetValue(5);
    session.medals = kernel->Variables().AddField(nullptr, gp::TGPFieldType::ftArray);
    session.rank = kernel->Variables().AddField(nullptr, gp::TGPFieldType::ftInteger);
    session.rank->SetValue(1);
    rules.endOfGame = [this] { ++endOfGames; };
  }

  int Var(gp::TGPField* f) { return gp::VariantToInt(f->GetValue()); }
  int Life() { return Var(kernel->Variables().refs.fd_Life); }
  int Level() { return Var(kernel->Variables().refs.fd_Level); }
  int Rank() { return Var(session.rank); }
  void SetScore(int s) { kernel->Variables().refs.fd_Count->SetValue(s); }
  void SetLevel(int l) { kernel->Variables().refs.fd_Level->SetValue(l); }
};

}  // namespace glendrix::testing
