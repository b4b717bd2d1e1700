// Reading compiled scripts.
#include <cstring>

#include "engine/data/resource.h"
#include "engine/data/stream.h"
#include "engine/kernel/kernel.h"
#include "engine/script/code.h"
#include "engine/script/script_errors.h"
#include "platform/names.h"

namespace gp {
namespace {

constexpr char kSignature[4] = {'_', 'C', 'P', 'C'};

bool ReadWord(TStream& stream, int32_t& word) {
  uint8_t bytes[4];
  if (stream.Read(bytes, 4) != 4) return false;
  word = static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                              static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24);
  return true;
}

// The archive item of a script path: its file name less the four characters from the first ".".
std::string ArchiveItemName(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot, 4);
  return name;
}

}  // namespace

void TGPCode::LoadScript(TGPKernel* kernel, const std::string& path) {
  sections_.clear();
  if (TGPResource* archive = kernel != nullptr ? kernel->ResourceArchive() : nullptr) {
    if (!archive->SeekItem("Code_Unit", ArchiveItemName(path))) return;
    LoadFrom(*archive);
    return;
  }
  const size_t slash = path.find_last_of('/');
  const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
  const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  if (!platform::IsSafeComponent(file)) return;
  const std::string resolved = platform::ResolveName(folder, file);
  std::unique_ptr<TFileStream> stream;
  try {
    stream = std::make_unique<TFileStream>(resolved, fm::OpenRead | fm::ShareDenyWrite);
  } catch (const EFOpenError&) {
    return;  // a file that cannot be opened loads nothing
  }
  LoadFrom(*stream);
}

void TGPCode::LoadFrom(TStream& stream) {
  sections_.clear();
  char signature[4] = {};
  if (stream.Read(signature, 4) != 4 || std::memcmp(signature, kSignature, 4) != 0) {
    throw EScriptError("TGPCode.LoadFromFile (Signature - Erroe)");
  }
  int32_t count = 0;
  if (!ReadWord(stream, count) || count < 0) throw EScriptError("TGPCode.LoadFromFile (Section count - Error)");
  for (int32_t i = 0; i < count; ++i) {
    int32_t index = 0, length = 0;
    if (!ReadWord(stream, index) || !ReadWord(stream, length)) {
      throw EScriptError("TGPCode.LoadFromFile (Section record - Error)");
    }
    const std::string name = ScriptSectionName(index);
    if (name.empty()) throw EScriptError("TGPCode.LoadFromFile (Section index - Error)");
    const int64_t left = stream.Size() - stream.Position();
    if (length < 0 || static_cast<int64_t>(length) * 4 > left) {
      throw EScriptError("TGPCode.LoadFromFile (Section size - Error)");
    }
    std::vector<int32_t> words(static_cast<size_t>(length));
    for (int32_t& w : words) {
      if (!ReadWord(stream, w)) throw EScriptError("TGPCode.LoadFromFile (Section size - Error)");
    }
    auto line = std::make_shared<TGPCodeLine>(std::move(words));
    bool replaced = false;
    for (auto& [sectionName, existing] : sections_) {
      if (sectionName == name) {
        existing = line;  // a repeated section index gives the section its latest words
        replaced = true;
      }
    }
    if (!replaced) sections_.emplace_back(name, std::move(line));
  }
}

}  // namespace gp
