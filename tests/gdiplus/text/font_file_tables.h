#pragma once

// The few numbers of a TrueType file's head, hhea and OS/2 tables that a face's metrics come
// from, read straight from the file's bytes, so tests can check the library against the font
// itself rather than against FreeType.

#include <optional>
#include <string>

struct FontFileTables {
    int unitsPerEm;  // head.unitsPerEm
    int winAscent;  // OS/2 usWinAscent
    int winDescent;  // OS/2 usWinDescent
    int hheaAscender;  // hhea.ascender
    int hheaDescender;  // hhea.descender (negative below the baseline)
    int hheaLineGap;  // hhea.lineGap
};

// The tables of the first face in path, or nothing when the file cannot be read or lacks one.
std::optional<FontFileTables> ReadFontFileTables(std::string const& path);
