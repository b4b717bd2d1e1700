#include "brickgame/panels/saved_games.h"

#include <filesystem>

#include "engine/data/stream.h"
#include "platform/files.h"
#include "tools/gpr/archive_writer.h"

namespace glendrix {

std::string SafeFileName(const std::string& text) {
  std::string out;
  for (unsigned char c : text)
    out += (std::isalnum(c) != 0 && c < 128) || c == '-' || c == '_' ? static_cast<char>(c) : '_';
  return out.empty() ? "_" : out;
}

namespace {
std::string SlotName(int n) { return "Save_" + std::to_string(n); }
constexpr size_t kMaxArchiveBytes = 64u << 20;
}  // namespace

SavedGames::Slots SavedGames::ParseSlots(std::string bytes) {
  Slots slots;
  gp::TGPResource archive(std::make_unique<gp::TMemoryStream>(std::move(bytes)));
  if (archive.Status() != 0) throw gp::Exception("damaged");
  for (int n = 1; n <= kSaveSlots; ++n) {
    uint8_t raw[kPlayerRecordSize];
    if (!archive.SeekItem("Save_User", SlotName(n))) continue;
    if (!archive.ReadSaveUser("Save_User", SlotName(n), raw)) throw gp::Exception("damaged record");
    if (raw[0] == 0) continue;
    Slot slot{DecodePlayerRecord(raw), {}};
    gp::TGPHashCollection* pictures = archive.GetCollection("Save_BMP");
    gp::TGPHashCollectionItem* item = pictures ? pictures->Find(SlotName(n)) : nullptr;
    if (item != nullptr && item->position >= 0 && item->position < archive.Size()) {
      // The picture runs to the next item's data (or the file's end).
      int64_t end = archive.Size();
      for (int32_t i = 0; i < pictures->Count(); ++i) {
        const int32_t p = pictures->Item(i).position;
        if (p > item->position && p < end) end = p;
      }
      archive.Seek(item->position, gp::SeekOrigin::Begin);
      slot.picture.resize(static_cast<size_t>(end - item->position));
      archive.ReadBuffer(slot.picture.data(), static_cast<int64_t>(slot.picture.size()));
    }
    slots[static_cast<size_t>(n - 1)] = std::move(slot);
  }
  return slots;
}

SavedGames::Slots SavedGames::Read(bool* damaged) {
  if (damaged) *damaged = false;
  std::error_code error;
  if (!std::filesystem::exists(path_, error)) return Slots{};
  try {
    auto bytes = platform::ReadWholeFile(path_, kMaxArchiveBytes);
    if (!bytes) throw gp::Exception("unreadable");
    return ParseSlots(std::move(*bytes));
  } catch (const std::exception&) {
    std::filesystem::rename(path_, path_ + ".damaged", error);
    if (damaged) *damaged = true;
    return Slots{};
  }
}

std::optional<PlayerRecord> SavedGames::ReadSlot(int slot) {
  if (slot < 1 || slot > kSaveSlots) return std::nullopt;
  auto slots = Read();
  if (!slots[static_cast<size_t>(slot - 1)]) return std::nullopt;
  return slots[static_cast<size_t>(slot - 1)]->record;
}

bool SavedGames::Write(int slot, const PlayerRecord& record, const std::string& picture) {
  if (slot < 1 || slot > kSaveSlots) return false;
  Slots slots = Read();
  slots[static_cast<size_t>(slot - 1)] = Slot{record, picture};
  gpr::ArchiveWriter w;
  for (int n = 1; n <= kSaveSlots; ++n) {
    const auto& s = slots[static_cast<size_t>(n - 1)];
    if (!s) continue;
    const auto bytes = EncodePlayerRecord(s->record);
    w.Add("Save_User", SlotName(n), std::string(bytes.begin(), bytes.end()));
    if (!s->picture.empty()) w.Add("Save_BMP", SlotName(n), s->picture);
  }
  return platform::WriteFileAtomically(path_, w.Build());
}

int SlotOfControl(const std::string& name) {
  if (name.empty()) return 0;
  const char c = name.back();
  return c >= '1' && c <= '6' ? c - '0' : 0;
}

}  // namespace glendrix
