#include "face_cache.h"

#include "face_metrics.h"

#include <fstream>

namespace gdiplus_engine {

namespace {

// The whole file, or null when it cannot be opened or read or is empty.
std::unique_ptr<std::vector<FT_Byte>> ReadWholeFile(std::string const& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::streamoff const size = file ? static_cast<std::streamoff>(file.tellg()) : -1;
    if (size <= 0 || !file.seekg(0))
        return nullptr;
    auto bytes = std::make_unique<std::vector<FT_Byte>>(static_cast<std::size_t>(size));
    if (!file.read(reinterpret_cast<char*>(bytes->data()), size))
        return nullptr;
    return bytes;
}

}  // namespace

FT_Library FaceCache::Library()
{
    if (!libraryTried_) {
        libraryTried_ = true;
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) == 0)
            library_.reset(library);
    }
    return library_.get();
}

std::vector<FT_Byte> const* FaceCache::FileBytes(std::string const& path)
{
    auto [slot, isNew] = files_.try_emplace(path);
    if (isNew)
        slot->second = ReadWholeFile(path);
    return slot->second.get();
}

std::unique_ptr<FaceCache::Entry> FaceCache::OpenEntry(FaceDescription const& description)
{
    FT_Library library = Library();
    std::vector<FT_Byte> const* bytes = library ? FileBytes(description.file) : nullptr;
    if (!bytes)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes->data(), static_cast<FT_Long>(bytes->size()), description.index, &face) != 0)
        return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->owner.reset(face);
    if (!FT_IS_SCALABLE(face))
        return nullptr;
    std::optional<FaceMetrics> const metrics = ComputeFaceMetrics(face->units_per_EM, ReadFaceExtents(face));
    if (!metrics)
        return nullptr;
    entry->open = OpenFace{face, *metrics};
    return entry;
}

OpenFace const* FaceCache::Open(FaceDescription const& description)
{
    auto [slot, isNew] = faces_.try_emplace(std::pair(description.file, description.index));
    if (isNew)
        slot->second = OpenEntry(description);
    return slot->second ? &slot->second->open : nullptr;
}

}  // namespace gdiplus_engine
