#include "engine/interface/interfaces_stream.h"

#include "engine/data/class_lists.h"
#include "engine/data/resource.h"
#include "engine/interface/property_binding.h"
#include "engine/kernel/kernel.h"
#include "engine/util/constants.h"
#include "engine/util/text.h"

namespace gp {
namespace {

const std::string kObjectPrefix = "object ";

bool IsObjectLine(const std::string& line) { return line.compare(0, kObjectPrefix.size(), kObjectPrefix) == 0; }

bool AtEnd(TStream& stream) { return stream.Remaining() <= 0; }

// The kernel's state while the records are read, restored on every way out.
class TLoadingState {
 public:
  explicit TLoadingState(TGPKernel& kernel) : kernel_(kernel), saved_(kernel.State()) {
    kernel_.SetState(kStateLoading);
  }
  ~TLoadingState() { kernel_.SetState(saved_); }
  TLoadingState(const TLoadingState&) = delete;
  TLoadingState& operator=(const TLoadingState&) = delete;

 private:
  TGPKernel& kernel_;
  uint8_t saved_;
};

}  // namespace

TBaseInterfacesStream::TBaseInterfacesStream(const Source& source, const Context& context, TLevelHeader& header)
    : context_(context) {
  if (context.kernel == nullptr) throw EFLInterfacesCreat("Ошибка при создании Interfaces Kernel=nil");
  if (source.archive != nullptr) {
    stream_ = source.archive;
  } else {
    ownStream_ = std::make_unique<TFileStream>(source.fileName, source.mode);
    stream_ = ownStream_.get();
    fileName_ = source.fileName;
    const size_t slash = fileName_.find_last_of("/\\");
    const size_t dot = fileName_.find_last_of('.');
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) fileName_.erase(dot);
  }
  reading_ = source.mode != fm::Create;
  TLevelHeader read;
  if (reading_) ReadOrZero(*stream_, read.bytes.data(), kLevelHeaderSize);
  if (!reading_) {
    header_ = header;
  } else if (read.SameSignature(header) && read.Version() == kInterfaceVersion) {
    header_ = read;
    header = read;
  } else {
    throw EFLReadHeder("Ошибка заголовка файла " + (source.archive != nullptr ? std::string() : fileName_) + ".");
  }
  version_ = header_.Version();
  if (reading_ && source.archive == nullptr && !header_.ClassListFile().empty()) {
    const std::optional<std::string> path = ResourceFilePath(Folders().resource, header_.ClassListFile());
    if (!path) throw EFOpenError("Cannot open file \"" + header_.ClassListFile() + "\".");
    LoadClassLists(*path, nullptr);
  }
}

std::unique_ptr<TBaseInterfacesStream> TBaseInterfacesStream::Create(const Source& source, const Context& context,
                                                                     TLevelHeader& header) {
  std::unique_ptr<TBaseInterfacesStream> reader(new TBaseInterfacesStream(source, context, header));
  if (reader->reading_) reader->ReadText();
  return reader;
}

std::unique_ptr<TBaseInterfacesStream> TBaseInterfacesStream::CreateBinary(const Source& source,
                                                                           const Context& context,
                                                                           TLevelHeader& header) {
  std::unique_ptr<TBaseInterfacesStream> reader(new TBaseInterfacesStream(source, context, header));
  if (reader->reading_) {
    TLoadingState loading(*context.kernel);
    reader->ReadRecords();
  }
  return reader;
}

reflect::Reflected* TBaseInterfacesStream::MakeWidget(const std::string& className, reflect::Reflected* parent,
                                                      int depth) {
  if (depth > kMaxInterfaceDepth) {
    throw EFLInterfacesCreat("Ошибка при создании Interfaces nesting deeper than " +
                             std::to_string(kMaxInterfaceDepth));
  }
  reflect::Reflected* widget =
      context_.factory != nullptr ? context_.factory->CreateWidget(className, parent) : nullptr;
  if (widget == nullptr) throw EFLInterfacesCreat("Неизвестный тип " + className);
  return widget;
}

// ---------------------------------------------------------------- text form

void TBaseInterfacesStream::ReadText() {
  const int32_t count = stream_->ReadInt32();
  for (int32_t i = 0; i < count && !AtEnd(*stream_); ++i) {
    std::string line;
    while (!AtEnd(*stream_) && !IsObjectLine(line)) line = ReadTextLine(*stream_);
    if (!IsObjectLine(line)) break;
    widgets_.push_back(ReadTextWidget(line, nullptr, 1));
  }
}

reflect::Reflected* TBaseInterfacesStream::ReadTextWidget(const std::string& objectLine, reflect::Reflected* parent,
                                                          int depth) {
  const size_t colon = objectLine.find(':');
  const std::string className = colon == std::string::npos ? objectLine : objectLine.substr(colon + 1);
  reflect::Reflected* widget = MakeWidget(className, parent, depth);
  while (!AtEnd(*stream_)) {
    const std::string line = ReadTextLine(*stream_);
    if (line == "end") break;
    if (IsObjectLine(line)) {
      ReadTextWidget(line, widget, depth + 1);
      continue;
    }
    const size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    const std::string name = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    if (!value.empty() && value.front() == '\'') value = value.size() >= 2 ? value.substr(1, value.size() - 2) : "";
    if (const reflect::PropertyInfo* prop = widget->Class().FindProperty(name)) {
      SetPropertyFromText(*widget, *prop, value, context_.mainWindow, name);
    }
  }
  return widget;
}

// ---------------------------------------------------------------- record form

void TBaseInterfacesStream::ReadRecords() {
  const int32_t textCount = stream_->ReadInt32();
  for (int32_t i = 0; i < textCount; ++i) strings_.push_back(ReadRecordText(*stream_));
  const int32_t count = stream_->ReadInt32();
  for (int32_t i = 0; i < count; ++i) widgets_.push_back(ReadRecordWidget(context_.parent, 1));
}

reflect::Reflected* TBaseInterfacesStream::ReadRecordWidget(reflect::Reflected* parent, int depth) {
  ReadRecordText(*stream_);
  ReadRecordText(*stream_);
  const std::string className = ReadRecordText(*stream_);
  reflect::Reflected* widget = MakeWidget(className, parent, depth);
  const std::vector<reflect::PropertyInfo>& table = widget->Class().properties;
  for (size_t i = 0; i < table.size(); ++i) ReadPropertyValue(*widget, table[i], *stream_, context_.mainWindow);
  const int32_t children = stream_->ReadInt32();
  for (int32_t i = 0; i < children; ++i) ReadRecordWidget(widget, depth + 1);
  return widget;
}

}  // namespace gp
