// Archives as text, and the choice of format.
#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/data/bytes.h"
#include "engine/data/resource.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/names.h"
#include "tools/gpr/archive_writer.h"
#include "tools/gpr/formats.h"
#include "tools/gpr/text_format.h"

namespace gpr {

bool FormatFromName(const std::string& name, Format& format) {
  static const struct {
    const char* name;
    Format format;
  } names[] = {{"archive", Format::Archive},   {"classlist", Format::ClassList}, {"component", Format::Components},
               {"levelset", Format::LevelSet}, {"datastream", Format::DataStream},
               {"interface", Format::Interface}, {"listwave", Format::ListWave}};
  for (const auto& n : names) {
    if (name == n.name) {
      format = n.format;
      return true;
    }
  }
  return false;
}

Format DetectFormat(const std::string& b) {
  if (b.size() >= 8 && b.compare(4, 4, "\x03GPR") == 0) return Format::Archive;
  if (b.size() >= 5 && b.compare(0, 5, std::string("GP_R\0", 5)) == 0) return Format::ClassList;
  if (b.size() >= 12 && b.compare(0, 4, "\x03ZQK") == 0 && gp::LoadI32(reinterpret_cast<const uint8_t*>(b.data()) + 8) == 1)
    return Format::Interface;
  if (b.size() >= 4 && b.compare(0, 4, "\x03ZQK") == 0) return Format::LevelSet;
  if (b.size() >= 8 && (b.compare(0, 8, std::string("\x10\0\0\0\x03ZQK", 8)) == 0 ||
                        b.compare(0, 4, std::string("\x18\0\0\0", 4)) == 0))
    return Format::DataStream;
  return Format::Components;
}

std::string Pack(Format format, const std::string& source, const std::string& folder) {
  switch (format) {
    case Format::Archive: return PackArchive(source, folder);
    case Format::ClassList: return PackClassLists(source);
    case Format::Components: return PackComponents(source);
    case Format::LevelSet: return PackLevelSet(source);
    case Format::DataStream: return PackDataStream(source);
    case Format::Interface: return PackInterface(source);
    case Format::ListWave: return PackListWave(source);
  }
  return {};
}

std::string Dump(Format format, const std::string& bytes) {
  switch (format) {
    case Format::Archive: return DumpArchive(bytes);
    case Format::ClassList: return DumpClassLists(bytes);
    case Format::Components: return DumpComponents(bytes);
    case Format::LevelSet: return DumpLevelSet(bytes);
    case Format::DataStream: return DumpDataStream(bytes);
    case Format::Interface: return DumpInterface(bytes);
    case Format::ListWave: return DumpListWave(bytes);
  }
  return {};
}

namespace {

// A file named by a source, inside the source's folder only; `path` receives where it lies.
std::string ReadReferenced(const std::string& folder, const std::string& name, TokenReader& r,
                           std::string* path = nullptr) {
  auto inside = platform::SafePathInside(folder.empty() ? "." : folder, name);
  if (!inside) r.Fail("'" + name + "' is not a relative path inside the source's folder");
  auto bytes = platform::ReadWholeFile(*inside);
  if (!bytes) r.Fail("cannot read '" + *inside + "'");
  if (path) *path = *inside;
  return *bytes;
}

std::string FolderOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// The source's lines with every "include" line replaced by the lines of the file it names (a
// file of the same folder, resolved there too); `depth` stops include loops.
void ExpandIncludes(const std::string& source, const std::string& folder, int depth, std::vector<Line>& out,
                    std::vector<std::string>& folders) {
  for (Line& line : Tokenize(source)) {
    if (!line.tokens.empty() && line.tokens[0].kind == Token::Word && line.tokens[0].text == "include") {
      TokenReader r(line);
      r.Word();
      std::string path;
      std::string name = r.Text();
      r.ExpectEnd();
      if (depth >= 8) r.Fail("includes nested too deeply");
      std::string included = ReadReferenced(folder, name, r, &path);
      ExpandIncludes(included, FolderOf(path), depth + 1, out, folders);
      continue;
    }
    out.push_back(std::move(line));
    folders.push_back(folder);
  }
}

}  // namespace

std::string PackArchive(const std::string& source, const std::string& folder) {
  ArchiveWriter writer;
  int32_t covered = 24;
  bool convert = false;
  platform::CodePage cp = platform::CodePage::Cp1252;
  std::string collection;
  std::vector<Line> lines;
  std::vector<std::string> folders;
  ExpandIncludes(source, folder, 0, lines, folders);
  for (size_t at = 0; at < lines.size(); ++at) {
    const Line& line = lines[at];
    const std::string& here = folders[at];
    TokenReader r(line);
    std::string key = r.Word();
    if (key == "covered") {
      covered = static_cast<int32_t>(r.Integer());
    } else if (key == "codepage") {
      int64_t page = r.Integer();
      if (page != 1250 && page != 1251 && page != 1252) r.Fail("code page 1250, 1251 or 1252");
      cp = static_cast<platform::CodePage>(page);
      convert = true;
    } else if (key == "collection") {
      collection = r.Text();
      writer.Collection(collection);
    } else if (key == "item") {
      if (writer.Collections().empty()) r.Fail("'item' before any 'collection'");
      std::string name = r.Text();
      std::string kind = r.Word();
      auto text = [&](const std::string& t) { return convert ? platform::FromUtf8(t, cp) : t; };
      std::string data;
      std::function<void(std::string&, int32_t)> relocate;
      if (kind == "string") {
        data = LongStringBytes(text(r.Text()));
      } else if (kind == "int32") {
        data = Int32Bytes(static_cast<int32_t>(r.Integer()));
      } else if (kind == "hex") {
        data = FromHex(r.Text(), line.number);
      } else if (kind == "int32s") {
        data = Int32List(r);
      } else if (kind == "bytes") {
        data = r.Text();
      } else if (kind == "file" || kind == "prefixed") {
        data = ReadReferenced(here, r.Text(), r);
        if (kind == "prefixed") data = Int32Bytes(static_cast<int32_t>(data.size())) + data;
      } else {
        Format format;
        if (!FormatFromName(kind, format) || format == Format::Archive) r.Fail("unknown item kind '" + kind + "'");
        std::string path;
        std::string nested = ReadReferenced(here, r.Text(), r, &path);
        data = Pack(format, nested, FolderOf(path));
        if (format == Format::LevelSet) relocate = RebaseLevelSet;
      }
      writer.Add(collection, text(name), data, relocate);
    } else {
      r.Fail("unknown line '" + key + "'");
    }
    r.ExpectEnd();
  }
  return writer.Build(covered);
}

std::string DumpArchive(const std::string& bytes) {
  gp::TGPResource archive(std::make_unique<gp::TMemoryStream>(bytes));
  if (archive.Status() != 0) throw std::runtime_error("archive: status " + std::to_string(archive.Status()));
  int32_t covered = gp::LoadI32(reinterpret_cast<const uint8_t*>(bytes.data()) + 8);
  // Item extents: from an item's position to the next position in the file (directories and
  // items alike), the last item up to the four closing bytes.
  struct Entry {
    int32_t rootIndex;
    std::string item;
    int32_t position;
  };
  std::vector<Entry> entries;
  std::vector<int64_t> starts;
  gp::TGPHashCollection& root = archive.Root();
  for (int32_t i = 0; i < root.Count(); ++i) {
    const auto& c = root.Item(i);
    starts.push_back(c.position);
    gp::TGPHashCollection* items = archive.GetCollection(c.name);
    if (!items || items->Status() < 0) throw std::runtime_error("archive: collection " + c.name + " is damaged");
    if (archive.Root().Find(c.name) != &c) throw std::runtime_error("archive: two collections named " + c.name);
    for (int32_t k = 0; k < items->Count(); ++k) {
      entries.push_back({i, items->Item(k).name, items->Item(k).position});
      starts.push_back(items->Item(k).position);
    }
  }
  int64_t end = static_cast<int64_t>(bytes.size()) - 4;
  std::sort(starts.begin(), starts.end());
  std::ostringstream out;
  out << "# archive: collections and their items in file order\n";
  out << "covered " << covered << '\n';
  // Collections in root order (an empty one too), each with its items in file order.
  size_t next = 0;
  for (int32_t i = 0; i < root.Count(); ++i) {
    out << "collection " << Quote(root.Item(i).name) << '\n';
    for (; next < entries.size() && entries[next].rootIndex == i; ++next) {
      const Entry& e = entries[next];
      auto after = std::upper_bound(starts.begin(), starts.end(), e.position);
      int64_t stop = after == starts.end() ? end : *after;
      if (e.position < 0 || stop < e.position || stop > static_cast<int64_t>(bytes.size()))
        throw std::runtime_error("archive: item " + e.item + " lies outside the file");
      std::string data = bytes.substr(static_cast<size_t>(e.position), static_cast<size_t>(stop - e.position));
      out << "item " << Quote(e.item) << ' ';
      int32_t length = data.size() >= 4 ? gp::LoadI32(reinterpret_cast<const uint8_t*>(data.data())) : -1;
      if (data.size() == 4) {
        out << "int32 " << length;
      } else if (length >= 0 && static_cast<size_t>(length) == data.size() - 4) {
        out << "string " << Quote(data.substr(4));
      } else {
        out << "hex " << Quote(ToHex(data));
      }
      out << '\n';
    }
  }
  return out.str();
}

}  // namespace gpr
