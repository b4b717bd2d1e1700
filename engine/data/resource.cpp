#include "engine/data/resource.h"

#include <cstring>

#include "engine/data/bitmap.h"
#include "engine/data/bytes.h"
#include "engine/util/text.h"

namespace gp {

uint16_t ComputeCheckValue(const void* bytes, size_t count) {
  const auto* b = static_cast<const uint8_t*>(bytes);
  uint16_t v = 0;
  for (size_t i = 0; i < count; ++i) {
    v = static_cast<uint16_t>((v << 5) | (v >> 11));
    v = static_cast<uint16_t>((v & 0xFF00) | ((v & 0xFF) ^ b[i]));
  }
  return v;
}

uint8_t HashItemName(const std::string& name) { return static_cast<uint8_t>(ComputeCheckValue(name) & 0xFF); }

int32_t ReadInt32OrZero(TStream& stream) {
  uint8_t b[4] = {};
  stream.Read(b, 4);
  return LoadI32(b);
}

void ReadOrZero(TStream& stream, void* buffer, size_t count) {
  std::memset(buffer, 0, count);
  stream.Read(buffer, static_cast<int64_t>(count));
}

std::string ReadLongString(TStream& stream) {
  int32_t n = ReadInt32OrZero(stream);
  if (n <= 0) return {};
  if (n > stream.Remaining()) {
    stream.Seek(0, SeekOrigin::End);
    return {};
  }
  std::string text(static_cast<size_t>(n), '\0');
  stream.ReadBuffer(text.data(), n);
  return text;
}

void WriteLongString(TStream& stream, const std::string& text) {
  stream.WriteInt32(static_cast<int32_t>(text.size()));
  stream.WriteBytes(text);
}

std::string ReadShortString(TStream& stream, int capacity) {
  std::string raw(static_cast<size_t>(capacity) + 1, '\0');
  ReadOrZero(stream, raw.data(), raw.size());
  size_t length = static_cast<uint8_t>(raw[0]);
  if (length > static_cast<size_t>(capacity)) length = static_cast<size_t>(capacity);
  return raw.substr(1, length);
}

void ReadStringList(TStream& stream, std::vector<std::string>& list) {
  int32_t count = ReadInt32OrZero(stream);
  for (int32_t i = 0; i < count && stream.Remaining() > 0; ++i) list.push_back(ReadLongString(stream));
}

void ReadStringListText(TStream& stream, std::vector<std::string>& list) {
  std::string text = ReadLongString(stream);
  for (std::string& line : SplitLines(text)) list.push_back(std::move(line));
}

// ---- collections ---------------------------------------------------------------------------

TGPHashCollection::TGPHashCollection() = default;
TGPHashCollection::~TGPHashCollection() = default;

void TGPHashCollection::Link(TGPHashCollectionItem& item) {
  item.bucket = HashItemName(item.name);
  item.previous = nullptr;
  item.next = buckets_[item.bucket];
  if (item.next) item.next->previous = &item;
  buckets_[item.bucket] = &item;
}

void TGPHashCollection::Unlink(TGPHashCollectionItem& item) {
  if (item.previous) item.previous->next = item.next;
  else if (buckets_[item.bucket] == &item) buckets_[item.bucket] = item.next;
  if (item.next) item.next->previous = item.previous;
  item.previous = item.next = nullptr;
}

TGPHashCollectionItem& TGPHashCollection::Add(const std::string& name, int32_t position) {
  auto item = std::make_unique<TGPHashCollectionItem>();
  item->index = Count();
  item->name = name;
  item->position = position;
  Link(*item);
  items_.push_back(std::move(item));
  return *items_.back();
}

void TGPHashCollection::Rename(TGPHashCollectionItem& item, const std::string& name) {
  Unlink(item);
  item.name = name;
  Link(item);
}

void TGPHashCollection::Remove(TGPHashCollectionItem& item) {
  Unlink(item);
  int32_t index = item.index;
  items_.erase(items_.begin() + index);
  for (size_t i = static_cast<size_t>(index); i < items_.size(); ++i) items_[i]->index = static_cast<int32_t>(i);
}

TGPHashCollectionItem* TGPHashCollection::Find(const std::string& name) const {
  for (TGPHashCollectionItem* item = buckets_[HashItemName(name)]; item; item = item->next) {
    if (SameText(item->name, name)) return item;
  }
  return nullptr;
}

int32_t TGPHashCollection::GetPosition(const std::string& name) const {
  const TGPHashCollectionItem* item = Find(name);
  return item ? item->position : -1;
}

bool TGPHashCollection::Seek(const std::string& name, TStream& stream) const {
  const TGPHashCollectionItem* item = Find(name);
  if (!item) return false;
  stream.SetPosition(item->position);
  return true;
}

TGPHashCollectionItem& TGPHashCollection::Item(int32_t index) const {
  CheckListIndex(index, Count());
  return *items_[static_cast<size_t>(index)];
}

void TGPHashCollection::ReadDirectory(TStream& stream) {
  status_ = 0;
  int64_t size = stream.Size();
  auto atEnd = [&] { return stream.Position() >= size; };
  int32_t count = ReadInt32OrZero(stream);
  for (int32_t i = 0; i < count && !atEnd(); ++i) {
    std::string name = ReadLongString(stream);
    TGPHashCollectionItem& entry = Add(name, 0);
    entry.position = ReadInt32OrZero(stream);
    int32_t subCount = ReadInt32OrZero(stream);
    if (subCount > 65535) {
      entry.status = -1;
    } else {
      for (int32_t k = 0; k < subCount && !atEnd(); ++k) {
        std::string subName = ReadLongString(stream);
        int32_t position = ReadInt32OrZero(stream);
        ReadInt32OrZero(stream);
        Add(subName, position);
      }
      if (atEnd()) entry.status = 1;
    }
    if (entry.status != 0) {
      status_ = entry.status;
      return;
    }
  }
  status_ = atEnd() ? 1 : 0;
}

// ---- the archive ---------------------------------------------------------------------------

TGPResource::TGPResource(const std::string& fileName, uint16_t mode)
    : TMissionStream(fileName, mode), fileName_(fileName), mode_(mode) {
  if (mode != fm::Create) Open();
}

TGPResource::TGPResource(std::unique_ptr<TStream> stream) : TMissionStream(std::move(stream)) { Open(); }

void TGPResource::Open() {
  SetPosition(0);
  ReadOrZero(*this, header_.data(), header_.size());
  int32_t covered = LoadI32(&header_[8]);
  int32_t stored = LoadI32(&header_[12]);
  bool checkOk = true;
  // Only short covered lengths (below 32 bytes) are tested, as the archives were written.
  if (covered > 0 && covered < 32) {
    uint8_t covered_bytes[32];
    SetPosition(16);
    ReadOrZero(*this, covered_bytes, static_cast<size_t>(covered));
    checkOk = ComputeCheckValue(covered_bytes, static_cast<size_t>(covered)) == static_cast<uint32_t>(stored);
  }
  bool signatureOk = header_[4] == 3 && header_[5] == 'G' && header_[6] == 'P' && header_[7] == 'R';
  if (!signatureOk || !checkOk) {
    status_ = -1;
    return;
  }
  SetPosition(16);
  root_.ReadDirectory(*this);
  status_ = root_.Status();
}

TGPHashCollection* TGPResource::GetCollection(const std::string& name) {
  TGPHashCollectionItem* item = root_.Find(name);
  if (!item) return nullptr;
  if (!item->nested) {
    item->nested = std::make_unique<TGPHashCollection>();
    SetPosition(item->position);
    item->nested->ReadDirectory(*this);
  }
  return item->nested.get();
}

bool TGPResource::SeekItem(const std::string& collection, const std::string& item) {
  TGPHashCollection* c = GetCollection(collection);
  return c && c->Seek(item, *this);
}

bool TGPResource::SeekPath(const std::string& path) {
  std::string rest = path;
  std::string head = SplitFirstDot(rest);
  std::string item = head.size() == path.size() ? std::string() : rest;
  return SeekItem(head, item);
}

std::string TGPResource::ReadString(const std::string& collection, const std::string& item) {
  if (!SeekItem(collection, item)) return {};
  return ReadLongString(*this);
}

int32_t TGPResource::ReadInteger(const std::string& collection, const std::string& item) {
  if (!SeekItem(collection, item)) return 0;
  return ReadInt32OrZero(*this);
}

uint8_t TGPResource::ReadBitmap(const std::string& collection, const std::string& item,
                                std::unique_ptr<TGPBitmap>& picture) {
  if (!SeekItem(collection, item)) return 3;
  if (!picture) picture = std::make_unique<TGPBitmap>();
  try {
    picture->LoadFromStream(*this);
  } catch (const std::exception&) {
    picture.reset();
    return 3;
  }
  return static_cast<uint8_t>(picture->Kind());
}

bool TGPResource::ReadRecord(const std::string& collection, const std::string& item, size_t size, void* buffer) {
  std::memset(buffer, 0, size);
  if (!SeekItem(collection, item)) return false;
  Read(buffer, static_cast<int64_t>(size));
  return true;
}

bool TGPResource::ReadSaveUser(const std::string& collection, const std::string& item,
                               uint8_t (&record)[kSaveUserSize]) {
  return ReadRecord(collection, item, kSaveUserSize, record);
}

}  // namespace gp
