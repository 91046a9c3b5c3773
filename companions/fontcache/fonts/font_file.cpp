/*
 * Finds out which family, weight and slant a font file holds by reading its tables directly.
 * ReadFaceName looks up the tables through FontReader and lets ReadFamily choose among the stored
 * names. Each read seeks to an absolute offset, so reads may come in any order. Damage shows up as
 * zeros, which end in an empty family and so in no name at all.
 */
#include "companions/fontcache/fonts/font_file.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "base/handles.h"

namespace zazodi::fontcache {
namespace {

constexpr std::uint32_t Tag(std::string_view name) {
    // Packs four characters as Long reads them from the file, so "OS/2" becomes 0x4F532F32.
    return name[0] << 24 | name[1] << 16 | name[2] << 8 | name[3];
}

constexpr int kFamilyNameId = 1;
constexpr int kWindowsPlatform = 3;
constexpr int kAmericanEnglish = 0x409;

// Reads big-endian numbers; whatever lies beyond the end of the file reads as 0.
class FontReader {
public:
    explicit FontReader(const std::wstring& path) : file_(_wfopen(path.c_str(), L"rb")) {}

    bool IsOpen() const { return file_ != nullptr; }

    std::uint32_t Word(std::int64_t offset) const {
        std::uint8_t bytes[2];
        // The file must be open here, which ReadFaceName checks first.
        const bool read = _fseeki64(file_.get(), offset, SEEK_SET) == 0 && std::fread(bytes, 2, 1, file_.get()) == 1;
        return read ? bytes[0] << 8 | bytes[1] : 0;
    }

    std::uint32_t Long(std::int64_t offset) const { return Word(offset) << 16 | Word(offset + 2); }

    std::optional<std::int64_t> FindTable(std::string_view name) const {
        // A collection keeps the offset of its first face's directory at byte 12; a plain file
        // starts with its directory.
        const std::int64_t directory = Long(0) == Tag("ttcf") ? Long(12) : 0;
        for (std::int64_t i = 0, count = Word(directory + 4); i < count; ++i) {
            const std::int64_t entry = directory + 12 + 16 * i;
            if (Long(entry) == Tag(name))
                return Long(entry + 8);
        }
        return std::nullopt;
    }

private:
    UniqueHandle<std::FILE*, std::fclose> file_;
};

// The English name if there is one; Windows knows a face by that in every language.
std::wstring ReadFamily(const FontReader& reader, std::int64_t table) {
    std::wstring family;
    const std::int64_t strings = table + reader.Word(table + 4);
    for (std::int64_t i = 0, count = reader.Word(table + 2); i < count; ++i) {
        const std::int64_t record = table + 6 + 12 * i;
        if (reader.Word(record) != kWindowsPlatform || reader.Word(record + 6) != kFamilyNameId)
            continue;
        // The first Windows name serves until an American English one replaces it.
        if (!family.empty() && reader.Word(record + 4) != kAmericanEnglish)
            continue;
        const std::int64_t text = strings + reader.Word(record + 10);
        // The length is in bytes, two to a character. An 80-byte name would be 40 characters and
        // is cut to 31, which leaves room for the terminator in a LOGFONT.
        family.resize(std::min<std::size_t>(reader.Word(record + 8) / 2, LF_FACESIZE - 1));
        for (std::size_t n = 0; n < family.size(); ++n)
            family[n] = static_cast<wchar_t>(reader.Word(text + 2 * n));
    }
    return family;
}

}  // namespace

std::optional<FaceName> ReadFaceName(const std::wstring& path) {
    const FontReader reader(path);
    const auto names = reader.IsOpen() ? reader.FindTable("name") : std::nullopt;
    if (!names)
        return std::nullopt;
    FaceName name{ReadFamily(reader, *names)};
    if (name.family.empty())
        return std::nullopt;
    // Without this table the name keeps the defaults, 400 and upright.
    if (const auto style = reader.FindTable("OS/2")) {
        name.weight = static_cast<int>(reader.Word(*style + 4));
        name.italic = (reader.Word(*style + 62) & 1) != 0;
    }
    return name;
}

}  // namespace zazodi::fontcache
