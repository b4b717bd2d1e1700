#pragma once
// Builds the HUD of a level set on its panels: from the set's description lines, or the
// built-in layout when the set describes none.
#include <stdexcept>
#include <string>
#include <vector>

#include "brickgame/rules/game_host.h"

namespace gp {
class TGPKernel;
class TGPStructure;
struct TRecordInterfaceGame;
}  // namespace gp

namespace glendrix {

// The system message of a HUD panel without a widget.
inline constexpr unsigned kMessageEmptyPanel = 27;

// A HUD panel got no widget; the program ends.
class EHudError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class THudBuilder {
 public:
  THudBuilder(gp::TGPKernel& kernel, IGameHost& host) : kernel_(kernel), host_(host) {}

  // Creates the panels of the record with their widgets; the described layout when the record
  // says so and lines are given. Returns the font names the widgets use. Raises EHudError after
  // message 27 when a panel is left without a widget.
  std::vector<std::string> Build(const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines);
  // True when the line names one of the six widget constructors.
  bool BuildHudWidget(gp::TGPStructure* panel, const std::string& line);

 private:
  void BuildDescribed(const gp::TRecordInterfaceGame& record, std::vector<std::string>& lines);
  void BuildBuiltIn(const gp::TRecordInterfaceGame& record);
  void BuildDataText(gp::TGPStructure* panel, const std::string& line);
  void BuildText(gp::TGPStructure* panel, const std::string& line);
  void BuildProgress(gp::TGPStructure* panel, const std::string& line);
  void BuildIcon(gp::TGPStructure* panel, const std::string& line);
  void BuildCountArray(gp::TGPStructure* panel, const std::string& line);
  void BuildCount(gp::TGPStructure* panel, const std::string& line);
  void ApplyIntegers(gp::TGPStructure& widget, const std::string& line, const std::vector<std::string>& keys);
  void ApplyTexts(gp::TGPStructure& widget, const std::string& line, const std::vector<std::string>& keys);
  void AddFont(const std::string& line);

  gp::TGPKernel& kernel_;
  IGameHost& host_;
  std::vector<std::string> fonts_;
};

}  // namespace glendrix
