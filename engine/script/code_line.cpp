#include "engine/script/code_line.h"

#include "engine/script/script_errors.h"

namespace gp {

int32_t TGPCodeLine::Next() {
  if (pc_ >= Size()) throw EScriptError("TGPCodeLine.Next (End of section - Error)");
  return (*words_)[static_cast<size_t>(pc_++)];
}

int32_t TGPCodeLine::Peek(int k) const {
  const int64_t at = static_cast<int64_t>(pc_) + k;
  if (k < 0 || at >= Size()) throw EScriptError("TGPCodeLine.Peek (End of section - Error)");
  return (*words_)[static_cast<size_t>(at)];
}

void TGPCodeLine::Skip(int k) {
  if (k < 0 || static_cast<int64_t>(pc_) + k > Size()) throw EScriptError("TGPCodeLine.Skip (End of section - Error)");
  pc_ += k;
}

std::string TGPCodeLine::ReadString() {
  const int32_t length = Next();
  if (length < 0 || length > kMaxScriptString) throw EScriptError("TGPCodeLine.ReadString (Length - Error)");
  const int words = (length + 3) / 4;
  if (pc_ + words > Size()) throw EScriptError("TGPCodeLine.ReadString (End of section - Error)");
  std::string text;
  text.reserve(static_cast<size_t>(length));
  for (int i = 0; i < length; ++i) {
    const uint32_t word = static_cast<uint32_t>((*words_)[static_cast<size_t>(pc_ + i / 4)]);
    text.push_back(static_cast<char>((word >> (8 * (i % 4))) & 0xFF));
  }
  pc_ += words;
  return text;
}

}  // namespace gp
