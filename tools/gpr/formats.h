#pragma once
// Text forms of the engine's stored formats: each packs a text source into the stored bytes
// and dumps stored bytes back into a text source that packs into the same bytes.
#include <cstdint>
#include <string>

namespace gp {
struct TLevelHeader;
}

namespace gpr {

class TokenReader;

enum class Format { Archive, ClassList, Components, LevelSet, DataStream, Interface, ListWave };

// "archive", "classlist", "component", "levelset", "datastream", "interface", "listwave"; false
// for any other name.
bool FormatFromName(const std::string& name, Format& format);
// The format of stored bytes, told by their signature (component records otherwise; a sound
// list has no signature and is never told).
Format DetectFormat(const std::string& bytes);

// `folder` is where an archive source's file references are resolved (inside it only).
// Throw SourceError (with the line) or std::runtime_error on bad sources.
std::string Pack(Format format, const std::string& source, const std::string& folder = {});
// Throws std::runtime_error when the bytes cannot be read in that format.
std::string Dump(Format format, const std::string& bytes);

std::string PackClassLists(const std::string& source);
std::string DumpClassLists(const std::string& bytes);
std::string PackComponents(const std::string& source);
std::string DumpComponents(const std::string& bytes);
std::string PackLevelSet(const std::string& source);
std::string DumpLevelSet(const std::string& bytes);
std::string PackDataStream(const std::string& source);
std::string DumpDataStream(const std::string& bytes);
// Adds offset to every level position of a level set's index (a set stored inside an
// archive addresses its levels by archive position).
void RebaseLevelSet(std::string& bytes, int32_t offset);
// Interface descriptions: the 136-byte header, the number of top-level widgets and the text lines.
std::string PackInterface(const std::string& source);
std::string DumpInterface(const std::string& bytes);
// Sound lists ("ListWave"): seven int32 sound-number bases, then the list's lines as one text.
std::string PackListWave(const std::string& source);
std::string DumpListWave(const std::string& bytes);
// `folder` is where "include" lines and file items are resolved (inside it only).
std::string PackArchive(const std::string& source, const std::string& folder);
std::string DumpArchive(const std::string& bytes);

// The "header" line of level sets and interface descriptions, read and written.
gp::TLevelHeader ParseHeaderLine(TokenReader& reader);
std::string HeaderLine(const gp::TLevelHeader& header);

}  // namespace gpr
