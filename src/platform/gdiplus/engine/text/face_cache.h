#pragma once

// Opened FreeType faces, one per face of a font file, kept until the cache is destroyed.

#include "font_family_entry.h"
#include "glyph_outline.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace gdiplus_engine {

struct OpenFace {
    FT_Face face;
    FaceMetrics metrics;
    // The outlines of the glyphs read so far, by glyph index. Unhinted outlines in font units
    // are the face's own and never change, so each glyph is read from FreeType once; kept with
    // the face, and filled in as strings ask for glyphs.
    mutable std::unordered_map<FT_UInt, GlyphShape> glyphShapes;
};

class FaceCache {
public:
    FaceCache();
    ~FaceCache();
    FaceCache(const FaceCache&) = delete;
    FaceCache& operator=(const FaceCache&) = delete;

    // The face described, opened on first use. Null when FreeType cannot start, the file cannot
    // be read, it holds no scalable face at that index, or its metrics are out of range. Either
    // answer is kept: a file is opened and mapped once, so later calls open no file.
    OpenFace const* Open(FaceDescription const& description);

private:
    struct CloseFace {
        void operator()(FT_Face face) const noexcept { FT_Done_Face(face); }
    };
    struct CloseLibrary {
        void operator()(FT_Library library) const noexcept { FT_Done_FreeType(library); }
    };
    struct Entry {
        std::unique_ptr<FT_FaceRec_, CloseFace> owner;
        OpenFace open;
    };

    class FileImage;  // a font file's bytes, mapped

    FT_Library Library();
    FileImage const* FileBytes(std::string const& path);
    std::unique_ptr<Entry> OpenEntry(FaceDescription const& description);

    // Members are destroyed last first: the faces before the bytes they read, both before the
    // library that made them.
    std::unique_ptr<FT_LibraryRec_, CloseLibrary> library_;
    bool libraryTried_ = false;
    std::map<std::string, std::unique_ptr<FileImage>> files_;  // null: unreadable
    std::map<std::pair<std::string, int>, std::unique_ptr<Entry>> faces_;  // null: unusable
};

}  // namespace gdiplus_engine
