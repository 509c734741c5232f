/*
 * Loads a whole font file into memory, finds three tables through its directory and picks six
 * numbers out of them. Each read is bounds-checked and gives an empty optional on failure, which
 * the final function turns into one empty result.
 */
#include "font_file_tables.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace {

// Big-endian reads at byte offsets, nothing when they run past the end.
struct Bytes {
    std::vector<unsigned char> data;

    std::optional<std::uint32_t> Unsigned(std::size_t offset, int size) const
    {
        if (offset + size > data.size())
            return std::nullopt;
        // The first byte ends up highest: 0x08 then 0x00 gives 2048.
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | data[offset + i];
        return value;
    }
    std::optional<int> U16(std::size_t offset) const { return Unsigned(offset, 2); }
    std::optional<int> S16(std::size_t offset) const
    {
        // Narrowing to 16 bits restores the sign, so 0xFE1D reads as -483.
        auto const value = Unsigned(offset, 2);
        return value ? std::optional<int>(static_cast<std::int16_t>(*value)) : std::nullopt;
    }
};

// The offset of the table tagged tag, from the table directory at the file's start.
std::optional<std::size_t> TableOffset(Bytes const& file, std::string_view tag)
{
    // A file too short to hold the count skips the loop.
    auto const count = file.U16(4);
    for (int i = 0; count && i < *count; ++i) {
        // Records of 16 bytes follow a 12-byte header, and the table's offset sits 8 bytes into
        // its record.
        std::size_t const record = 12 + 16 * static_cast<std::size_t>(i);
        if (record + 16 <= file.data.size()
            && std::string_view(reinterpret_cast<char const*>(&file.data[record]), 4) == tag)
            return file.Unsigned(record + 8, 4);
    }
    return std::nullopt;
}

}  // namespace

std::optional<FontFileTables> ReadFontFileTables(std::string const& path)
{
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened leaves the buffer empty, so the table lookups below fail.
    Bytes const file {{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()}};
    auto const head = TableOffset(file, "head");
    auto const hhea = TableOffset(file, "hhea");
    auto const os2 = TableOffset(file, "OS/2");
    if (!head || !hhea || !os2)
        return std::nullopt;
    auto const unitsPerEm = file.U16(*head + 18);
    auto const winAscent = file.U16(*os2 + 74);
    auto const winDescent = file.U16(*os2 + 76);
    auto const ascender = file.S16(*hhea + 4);
    auto const descender = file.S16(*hhea + 6);
    auto const lineGap = file.S16(*hhea + 8);
    // These test presence, not value: a line gap of zero passes.
    if (!unitsPerEm || !winAscent || !winDescent || !ascender || !descender || !lineGap)
        return std::nullopt;
    return FontFileTables {*unitsPerEm, *winAscent, *winDescent, *ascender, *descender, *lineGap};
}
