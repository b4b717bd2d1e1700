#pragma once
// Level sets and levels: loading a set with its companion archive, its tuning values, music
// list, class lists, map size and HUD; starting a level nation by nation with the prize and spawn
// tables; the next and last level and the end of a game.
#include <functional>
#include <string>
#include <vector>

#include "brickgame/rules/game_host.h"
#include "brickgame/rules/game_session.h"

namespace gp {
class TGPKernel;
class TGPObject;
class TGPResource;
class TGPStructure;
struct TRecordInterfaceGame;
}  // namespace gp

namespace glendrix {

class TBonusRules;
class TGameRules;

// Numbered system messages of the level sets.
inline constexpr unsigned kMessageCannotOpen = 0;
inline constexpr unsigned kMessageBadLevelSet = 3;
inline constexpr unsigned kMessageNoCompanion = 29;
// Panel messages at a level's start and their picture.
inline constexpr int kMessageFirstLevel = 3;
inline constexpr int kMessageLaterLevel = 4;
inline constexpr int kLevelMessageImage = 3;
// Archive file mode of level sets: reading, shared.
inline constexpr uint16_t kShareDenyNone = 0x40;

// Builds the HUD of a set from its interface record and description lines; returns the font
// names the widgets use. Throws to end the program when a panel gets no widget.
using THudMaker =
    std::function<std::vector<std::string>(const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines)>;

class TLevelFlow {
 public:
  TLevelFlow(gp::TGPKernel& kernel, TGameSession& session, IGameHost& host, TGameRules& rules, TBonusRules& bonus)
      : kernel_(kernel), session_(session), host_(host), rules_(rules), bonus_(bonus) {}

  THudMaker buildHud;

  void KernelCreateGames(gp::TGPStructure* sender, const std::string& path);
  void KernelDestroyGames(gp::TGPStructure* sender);
  void StartLevel(int index, bool bonusShown);
  void KernelNextLevel(gp::TGPStructure* sender);
  void KernelLastLevel(gp::TGPStructure* sender);
  void EndOfGame();
  void NationObjectCreated(gp::TGPStructure* nation, gp::TGPObject* object);

  // Binds OnGPCreateGames, OnDestroyGames, OnGPNextLevel and OnGPLastLevel.
  void BindKernel();
  // "TLC" of the level archive: the index of the set's last level (0 when absent).
  int LastLevelIndex() const;

 private:
  bool OpenLevelSet(const std::string& path, gp::TLevelHeader& header);
  void ReadTuning(gp::TGPResource& companion);
  void CreateVariables();
  void CreateNations();
  void PlayRandomMusic();

  gp::TGPKernel& kernel_;
  TGameSession& session_;
  IGameHost& host_;
  TGameRules& rules_;
  TBonusRules& bonus_;
};

}  // namespace glendrix
