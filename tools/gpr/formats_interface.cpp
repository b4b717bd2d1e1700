// Interface descriptions (the text form behind a 136-byte header) and sound lists as text.
#include <sstream>

#include "engine/data/bytes.h"
#include "engine/data/level_stream.h"
#include "tools/gpr/archive_writer.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gpr {

gp::TLevelHeader ParseHeaderLine(TokenReader& r) {
  std::string signature = r.TextField("signature");
  int32_t version = static_cast<int32_t>(r.IntegerField("version"));
  std::string caption = r.TextField("caption");
  std::string classList = r.TextField("classlist");
  std::string companion = r.TextField("companion");
  if (signature.size() > 3 || caption.size() > 59 || classList.size() > 41 || companion.size() > 21)
    r.Fail("a header text is longer than its field");
  return gp::TLevelHeader::Make(signature, version, caption, classList, companion);
}

std::string HeaderLine(const gp::TLevelHeader& header) {
  return "header signature " + Quote(header.Signature()) + " version " + std::to_string(header.Version()) +
         " caption " + Quote(header.Caption()) + " classlist " + Quote(header.ClassListFile()) + " companion " +
         Quote(header.CompanionArchive()) + "\n";
}

namespace {

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

// Top-level widgets of a description body: "object " lines outside any open widget.
int32_t CountWidgets(const std::string& body) {
  int32_t count = 0;
  int depth = 0;
  std::istringstream in(body);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (StartsWith(line, "object ")) {
      if (depth == 0) ++count;
      ++depth;
    } else if (line == "end" && depth > 0) {
      --depth;
    }
  }
  return count;
}

// Lines that the dumper may print as they are: printable ASCII (and tabs), each ended by CR LF.
bool PrintableLines(const std::string& text, const std::string& ending) {
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find(ending, at);
    if (end == std::string::npos) return false;
    for (size_t i = at; i < end; ++i) {
      unsigned char c = static_cast<unsigned char>(text[i]);
      if ((c < 0x20 && c != '\t') || c > 0x7e) return false;
    }
    at = end + ending.size();
  }
  return true;
}

}  // namespace

// Source: a "header" line, an optional "widgets N" line (counted from the body otherwise), then
// either "body" followed by the description's lines as they are (each stored with CR LF), or
// "bodyhex" with the stored bytes.
std::string PackInterface(const std::string& source) {
  std::string head = source;
  std::string body;
  bool raw = false;
  // The body starts after the first line that is exactly "body".
  size_t at = 0;
  while (at < source.size()) {
    size_t end = source.find('\n', at);
    std::string line = source.substr(at, end == std::string::npos ? std::string::npos : end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line == "body") {
      head = source.substr(0, at);
      std::istringstream in(end == std::string::npos ? std::string() : source.substr(end + 1));
      for (std::string b; std::getline(in, b);) {
        if (!b.empty() && b.back() == '\r') b.pop_back();
        body += b + "\r\n";
      }
      raw = true;
      break;
    }
    if (end == std::string::npos) break;
    at = end + 1;
  }
  gp::TLevelHeader header = gp::TLevelHeader::Make("ZQK", 1, "");
  bool haveHeader = false, haveCount = false, haveHex = false;
  int32_t count = 0;
  for (const Line& line : Tokenize(head)) {
    TokenReader r(line);
    std::string key = r.Word();
    if (key == "header") {
      header = ParseHeaderLine(r);
      haveHeader = true;
    } else if (key == "widgets") {
      count = static_cast<int32_t>(r.Integer());
      haveCount = true;
    } else if (key == "bodyhex" && !raw) {
      body = FromHex(r.Text(), line.number);
      haveHex = true;
    } else {
      r.Fail("unknown line '" + key + "'");
    }
    r.ExpectEnd();
  }
  if (!haveHeader) throw SourceError(1, "an interface description needs its 'header' line");
  if (!raw && !haveHex) throw SourceError(1, "an interface description needs 'body' or 'bodyhex'");
  if (!haveCount) count = CountWidgets(body);
  return std::string(header.bytes.begin(), header.bytes.end()) + Int32Bytes(count) + body;
}

std::string DumpInterface(const std::string& bytes) {
  if (bytes.size() < gp::kLevelHeaderSize + 4) throw std::runtime_error("interface description: shorter than its header");
  gp::TLevelHeader header;
  std::copy(bytes.begin(), bytes.begin() + gp::kLevelHeaderSize, header.bytes.begin());
  if (header.HeaderSize() != static_cast<int32_t>(gp::kLevelHeaderSize))
    throw std::runtime_error("interface description: the header size is not 136");
  int32_t count = gp::LoadI32(reinterpret_cast<const uint8_t*>(bytes.data()) + gp::kLevelHeaderSize);
  std::string body = bytes.substr(gp::kLevelHeaderSize + 4);
  std::ostringstream out;
  out << "# interface description: header, number of top-level widgets, the description's lines\n";
  out << HeaderLine(header);
  out << "widgets " << count << '\n';
  if (PrintableLines(body, "\r\n")) {
    out << "body\n";
    size_t at = 0;
    while (at < body.size()) {
      size_t end = body.find("\r\n", at);
      out << body.substr(at, end - at) << '\n';
      at = end + 2;
    }
  } else {
    out << "bodyhex " << Quote(ToHex(body)) << '\n';
  }
  return out.str();
}

// Source: "bases" with the seven sound-number bases, then one "sound" line per list line (the
// sound of that number; "" for none), or "text" with the stored list text.
std::string PackListWave(const std::string& source) {
  std::string head;
  bool haveBases = false, haveText = false;
  std::vector<std::string> sounds;
  std::string text;
  for (const Line& line : Tokenize(source)) {
    TokenReader r(line);
    std::string key = r.Word();
    if (key == "bases") {
      for (int i = 0; i < 7; ++i) head += Int32Bytes(static_cast<int32_t>(r.Integer()));
      haveBases = true;
    } else if (key == "sound") {
      std::string name = r.Text();
      if (name.find_first_of("\r\n") != std::string::npos) r.Fail("a sound name holds a line break");
      sounds.push_back(name);
    } else if (key == "text") {
      text = r.Text();
      haveText = true;
    } else {
      r.Fail("unknown line '" + key + "'");
    }
    r.ExpectEnd();
  }
  if (!haveBases) throw SourceError(1, "a sound list needs its 'bases' line");
  if (haveText && !sounds.empty()) throw SourceError(1, "a sound list has either 'sound' lines or 'text'");
  if (!haveText) {
    for (size_t i = 0; i < sounds.size(); ++i) text += (i ? "\r\n" : "") + sounds[i];
  }
  return head + LongStringBytes(text);
}

std::string DumpListWave(const std::string& bytes) {
  if (bytes.size() < 32) throw std::runtime_error("sound list: shorter than its 28-byte head and length");
  const uint8_t* p = reinterpret_cast<const uint8_t*>(bytes.data());
  int32_t length = gp::LoadI32(p + 28);
  if (length < 0 || static_cast<size_t>(length) != bytes.size() - 32)
    throw std::runtime_error("sound list: the text length does not match the item");
  std::string text = bytes.substr(32);
  std::ostringstream out;
  out << "# sound list: the seven sound-number bases, then the sound of each number\n";
  out << "bases";
  for (int i = 0; i < 7; ++i) out << ' ' << gp::LoadI32(p + 4 * i);
  out << '\n';
  // Lines print one by one when joining them again gives the same text.
  std::vector<std::string> lines;
  size_t at = 0;
  while (!text.empty()) {
    size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + 2;
  }
  bool clean = !(lines.size() == 1 && lines[0].empty());
  for (const auto& l : lines) clean = clean && l.find_first_of("\r\n") == std::string::npos;
  if (clean) {
    for (const auto& l : lines) out << "sound " << Quote(l) << '\n';
  } else {
    out << "text " << Quote(text) << '\n';
  }
  return out.str();
}

}  // namespace gpr
