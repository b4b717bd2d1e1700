#include "brickgame/rules/glendrix_game.h"

#include "engine/data/level_stream.h"

namespace glendrix {

TGlendrixGame::TGlendrixGame(gp::TGPKernel& kernel, IGameHost& host)
    : bonus_(kernel, session_, host),
      rules_(kernel, session_, host, bonus_),
      flow_(kernel, session_, host, rules_, bonus_),
      hud_(kernel, host) {}

void TGlendrixGame::Bind() {
  rules_.BindKernel();
  flow_.BindKernel();
  flow_.buildHud = [this](const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines) {
    return hud_.Build(record, lines);
  };
}

}  // namespace glendrix
