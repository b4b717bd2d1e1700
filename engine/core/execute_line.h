#pragma once
// The command line: commands posted during a tick (end the level, next level, 3-D sounds, clicks,
// presses and hides of widgets, map scrolls, selections) that the kernel executes after drawing.
// Entries are typed (widgets and objects are held by checked handles) and are counted in the
// 32-bit words the line has always measured its room in.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/handles.h"

namespace gp {

class TGPStructure;

enum TCommandKind : uint16_t {
  kCmdScroll = 1,
  kCmdSelect = 2,
  kCmdEndLevel = 4,
  kCmdNextLevel = 6,
  kCmdLastLevel = 7,
  kCmdSound = 8,
  kCmdClick = 9,
  kCmdHide = 10,
  kCmdPress = 11,
};

// Mask bits that suppress posts.
enum TCommandMask : uint16_t {
  kMaskEndLevel = 0x04,
  kMaskNextLevel = 0x08,
  kMaskSound = 0x20,
  kMaskNumberedSound = 0x40,
  kMaskClick = 0x80,
  kMaskHide = 0x100,
};

struct TCommandEntry {
  uint16_t kind = 0;
  bool executed = false;
  THandle<TGPStructure> target;  // widget, object, or the object whose animation picks the sound
  THandle<TGPStructure> second;  // second widget, press opener, or the sound's owning object
  int32_t a = 0;   // scroll dx, click value, sound X, select add flag
  int32_t b = 0;   // scroll dy, press B, sound Y
  int32_t c = 0;   // scroll cursor flag, sound loop flag
  int32_t d = 0;   // sound play flag
  int32_t e = 0;   // the sound's 16-bit value
  bool soundByNumber = false;
  int32_t soundNumber = 0;
};

// Words an entry of a kind takes; 0 for the kinds that end reading.
int CommandWords(uint16_t kind);
// Control commands are never dropped for want of room; sound posts may be.
bool IsDroppableCommand(uint16_t kind);

class TExecuteLine {
 public:
  static constexpr int kCapacity = 512;
  using TLog = std::function<void(const std::string& name, const std::string& message)>;

  TExecuteLine();
  ~TExecuteLine();
  TExecuteLine(const TExecuteLine&) = delete;
  TExecuteLine& operator=(const TExecuteLine&) = delete;

  // --- posting (into the nested line while executing) ---
  void PostEndLevel();
  void PostNextLevel();
  // (sound object, owner, play flag B, loop flag C, value D, Y, X); 16-bit halves are range-checked.
  void PostObjectSound(TGPStructure* soundObject, TGPStructure* owner, int32_t b, int32_t c, int32_t d,
                       int32_t y, int32_t x);
  void PostSound(int32_t soundNumber, TGPStructure* owner, int32_t b, int32_t c, int32_t d, int32_t y,
                 int32_t x);
  void PostClick(TGPStructure* widget, TGPStructure* second, int32_t value);
  // The press's value A is the opener handed to the widget's Show.
  void PostPress(TGPStructure* widget, TGPStructure* a, int32_t b);
  void PostHide(TGPStructure* widget);
  // Appends any entry (the kinds without a posting operation of their own); false when dropped.
  bool PostEntry(const TCommandEntry& entry);

  // --- execution ---
  bool Begin();
  void Rewind() { cursor_ = 0; }
  TCommandEntry& Next();
  bool AtEnd();
  void Reset();
  void EndExecution();

  uint16_t Mask() const { return mask_; }
  void SetMask(uint16_t mask) { mask_ = mask; }
  bool Executing() const { return executing_; }
  // Words in use (the end mark) and entries in use.
  int WordsUsed() const { return words_; }
  int EntryCount() const { return static_cast<int>(entries_.size()); }
  const TCommandEntry& Entry(int i) const { return entries_.at(static_cast<size_t>(i)); }
  TExecuteLine* Nested() const { return nested_.get(); }
  int DroppedPosts() const { return dropped_; }
  void SetLog(TLog log) { log_ = std::move(log); }

 private:
  TExecuteLine& Target();
  bool Append(const TCommandEntry& entry);

  std::vector<TCommandEntry> entries_;
  size_t cursor_ = 0;  // entry index to read next
  int words_ = 0;
  uint16_t mask_ = 0;
  bool executing_ = false;
  std::unique_ptr<TExecuteLine> nested_;
  int dropped_ = 0;
  TLog log_;
};

}  // namespace gp
