#pragma once
// The packer's text sources: lines of tokens (bare words, numbers, double-quoted byte strings
// with \xNN escapes, brackets), '#' comments, and the quoting the dumper writes.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace gpr {

class SourceError : public std::runtime_error {
 public:
  SourceError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message) {}
};

struct Token {
  enum Kind { Word, Text, Open, Close } kind = Word;
  std::string text;  // a word as written, or the bytes of a quoted string
};

struct Line {
  int number = 0;
  int indent = 0;
  std::vector<Token> tokens;
};

// Splits a source into non-empty lines of tokens. Throws SourceError on a bad escape or an
// unterminated string.
std::vector<Line> Tokenize(const std::string& source);

// A quoted byte string: printable ASCII as it is, everything else as \xNN.
std::string Quote(const std::string& bytes);
// Bytes as hexadecimal digits and back (SourceError on a bad digit).
std::string ToHex(const std::string& bytes);
std::string FromHex(const std::string& hex, int line);

// Reads tokens of one line in order.
class TokenReader {
 public:
  explicit TokenReader(const Line& line) : line_(line) {}
  bool AtEnd() const { return at_ >= line_.tokens.size(); }
  const Token& Peek() const;
  const Token& Next();
  std::string Word();
  std::string Text();
  int64_t Integer();
  double Real();
  void Expect(const std::string& word);
  // A `key value` pair whose key must be `key`; returns the value token.
  int64_t IntegerField(const std::string& key);
  std::string TextField(const std::string& key);
  double RealField(const std::string& key);
  void ExpectEnd();
  [[noreturn]] void Fail(const std::string& message) const;
  int LineNumber() const { return line_.number; }

 private:
  const Line& line_;
  size_t at_ = 0;
};

// "[ n n ... ]": int32 values, stored little-endian one after another.
std::string Int32List(TokenReader& reader);

// "%.17g": enough digits to read a double back exactly.
std::string FormatReal(double value);

}  // namespace gpr
