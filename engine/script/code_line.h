#pragma once
// One section of a compiled script: its 32-bit code words and the program counter that reads
// them. Reading never goes past the section's end: it raises EScriptError instead. Copies share
// the words (a run keeps them while the script is loaded again) and have their own counter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gp {

inline constexpr int kMaxScriptString = 256;

class TGPCodeLine {
 public:
  TGPCodeLine() : words_(std::make_shared<const std::vector<int32_t>>()) {}
  explicit TGPCodeLine(std::vector<int32_t> words)
      : words_(std::make_shared<const std::vector<int32_t>>(std::move(words))) {}

  int Size() const { return static_cast<int>(words_->size()); }
  int Counter() const { return pc_; }
  void Rewind() { pc_ = 0; }
  bool AtEnd() const { return pc_ >= Size(); }
  const std::vector<int32_t>& Words() const { return *words_; }

  // The word at the program counter, which then moves on.
  int32_t Next();
  // The word k places ahead, without moving.
  int32_t Peek(int k) const;
  // Moves on by k words.
  void Skip(int k);
  // A length word L, then L bytes packed into ceil(L / 4) words (L up to kMaxScriptString).
  std::string ReadString();

 private:
  std::shared_ptr<const std::vector<int32_t>> words_;
  int pc_ = 0;
};

}  // namespace gp
