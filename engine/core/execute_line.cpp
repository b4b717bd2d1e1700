#include "engine/core/execute_line.h"

#include "engine/core/fixed_point.h"
#include "engine/core/structure.h"

namespace gp {

int CommandWords(uint16_t kind) {
  switch (kind) {
    case kCmdScroll: return 4;
    case kCmdSelect: return 5;
    case kCmdEndLevel:
    case kCmdNextLevel:
    case kCmdLastLevel: return 1;
    case kCmdSound: return 6;
    case kCmdClick: return 4;
    case kCmdHide: return 2;
    case kCmdPress: return 4;
    default: return 0;
  }
}

bool IsDroppableCommand(uint16_t kind) { return kind == kCmdSound; }

TExecuteLine::TExecuteLine() = default;
TExecuteLine::~TExecuteLine() = default;

TExecuteLine& TExecuteLine::Target() {
  if (executing_) {
    if (!nested_) nested_ = std::make_unique<TExecuteLine>();
    if (!nested_->log_) nested_->log_ = log_;
    return *nested_;
  }
  return *this;
}

bool TExecuteLine::Append(const TCommandEntry& entry) {
  const int n = CommandWords(entry.kind) > 0 ? CommandWords(entry.kind) : 1;
  if (words_ + n >= kCapacity && IsDroppableCommand(entry.kind)) {
    ++dropped_;
    if (log_) log_("TExecuteLine", "Sound post dropped: the command line is full.");
    return false;
  }
  // Control commands always find room: the line grows past its nominal capacity for them.
  entries_.push_back(entry);
  words_ += n;
  return true;
}

bool TExecuteLine::PostEntry(const TCommandEntry& entry) { return Target().Append(entry); }

void TExecuteLine::PostEndLevel() {
  if (mask_ & kMaskEndLevel) return;
  TCommandEntry e;
  e.kind = kCmdEndLevel;
  PostEntry(e);
}

void TExecuteLine::PostNextLevel() {
  if (mask_ & kMaskNextLevel) return;
  TCommandEntry e;
  e.kind = kCmdNextLevel;
  PostEntry(e);
}

namespace {

// A sound entry; the 16-bit halves are range-checked.
TCommandEntry SoundEntry(TGPStructure* owner, int32_t b, int32_t c, int32_t d, int32_t y, int32_t x) {
  TCommandEntry e;
  e.kind = kCmdSound;
  e.second = owner;
  e.a = CheckSmallint(x);
  e.b = CheckSmallint(y);
  e.c = CheckSmallint(c);
  e.d = CheckSmallint(b);
  e.e = CheckSmallint(d);
  return e;
}

}  // namespace

void TExecuteLine::PostObjectSound(TGPStructure* soundObject, TGPStructure* owner, int32_t b, int32_t c,
                                   int32_t d, int32_t y, int32_t x) {
  if (mask_ & kMaskSound) return;
  TCommandEntry e = SoundEntry(owner, b, c, d, y, x);
  e.target = soundObject;
  PostEntry(e);
}

void TExecuteLine::PostSound(int32_t soundNumber, TGPStructure* owner, int32_t b, int32_t c, int32_t d,
                             int32_t y, int32_t x) {
  if (mask_ & (kMaskSound | kMaskNumberedSound)) return;
  TCommandEntry e = SoundEntry(owner, b, c, d, y, x);
  e.soundByNumber = true;
  e.soundNumber = soundNumber & 0xFFFF;
  PostEntry(e);
}

void TExecuteLine::PostClick(TGPStructure* widget, TGPStructure* second, int32_t value) {
  if (mask_ & kMaskClick) return;
  TCommandEntry e;
  e.kind = kCmdClick;
  e.target = widget;
  e.second = second;
  e.a = value & 0xFF;
  PostEntry(e);
}

void TExecuteLine::PostPress(TGPStructure* widget, TGPStructure* a, int32_t b) {
  if (mask_ & kMaskClick) return;
  TCommandEntry e;
  e.kind = kCmdPress;
  e.target = widget;
  e.second = a;
  e.b = b & 0xFF;
  PostEntry(e);
}

void TExecuteLine::PostHide(TGPStructure* widget) {
  if (mask_ & kMaskHide) return;
  TCommandEntry e;
  e.kind = kCmdHide;
  e.target = widget;
  PostEntry(e);
}

bool TExecuteLine::Begin() {
  if (executing_) return false;
  executing_ = true;
  if (!nested_) nested_ = std::make_unique<TExecuteLine>();
  nested_->Reset();
  return true;
}

TCommandEntry& TExecuteLine::Next() {
  TCommandEntry& entry = entries_.at(cursor_);
  cursor_ = CommandWords(entry.kind) > 0 ? cursor_ + 1 : entries_.size();
  return entry;
}

bool TExecuteLine::AtEnd() {
  while (cursor_ < entries_.size() && entries_[cursor_].executed) ++cursor_;
  return cursor_ >= entries_.size();
}

void TExecuteLine::Reset() {
  cursor_ = 0;
  entries_.clear();
  words_ = 0;
}

void TExecuteLine::EndExecution() {
  if (!executing_) return;
  if (nested_) {
    if (!nested_->entries_.empty()) {
      entries_ = std::move(nested_->entries_);
      words_ = nested_->words_;
      cursor_ = entries_.size();
    }
    dropped_ += nested_->dropped_;
    nested_->dropped_ = 0;
    nested_->Reset();
  }
  executing_ = false;
}

}  // namespace gp
