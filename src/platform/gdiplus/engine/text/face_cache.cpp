#include "face_cache.h"

#include "face_metrics.h"

#include <new>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gdiplus_engine {

class FaceCache::FileImage {
public:
    ~FileImage()
    {
        if (data_)
            munmap(const_cast<FT_Byte*>(data_), size_);
    }

    FT_Byte const* Data() const { return data_; }
    std::size_t Size() const { return size_; }

    // The whole file, mapped read-only, or null when it cannot be opened or mapped or is empty.
    // Only the pages FreeType reads (the tables and the outlines of the glyphs drawn) are
    // brought in, from the system's file cache, where the toolkit's own mapping of the same font
    // finds them too; a copy of its own would make the whole file resident a second time, most
    // of the program's memory beyond the toolkit's. Like every mapping of a font (the toolkit
    // maps its fonts the same way), it relies on the file not being cut short in place while
    // the program runs; a file replaced by a new one (as packages replace them) leaves this
    // mapping on the old one.
    static std::unique_ptr<FileImage> Read(std::string const& path)
    {
        int const file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return nullptr;
        auto image = std::make_unique<FileImage>();
        struct stat status { };
        if (fstat(file, &status) == 0 && status.st_size > 0) {
            image->size_ = static_cast<std::size_t>(status.st_size);
            void* memory = mmap(nullptr, image->size_, PROT_READ, MAP_PRIVATE, file, 0);
            image->data_ = memory == MAP_FAILED ? nullptr : static_cast<FT_Byte*>(memory);
        }
        close(file);
        return image->data_ ? std::move(image) : nullptr;
    }

private:
    FT_Byte const* data_ = nullptr;
    std::size_t size_ = 0;
};

FaceCache::FaceCache() = default;

FaceCache::~FaceCache() = default;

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

FaceCache::FileImage const* FaceCache::FileBytes(std::string const& path)
{
    auto [slot, isNew] = files_.try_emplace(path);
    if (isNew)
        slot->second = FileImage::Read(path);
    return slot->second.get();
}

std::unique_ptr<FaceCache::Entry> FaceCache::OpenEntry(FaceDescription const& description)
{
    FT_Library library = Library();
    FileImage const* bytes = library ? FileBytes(description.file) : nullptr;
    if (!bytes)
        return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, bytes->Data(), static_cast<FT_Long>(bytes->Size()), description.index, &face) != 0)
        return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->owner.reset(face);
    if (!FT_IS_SCALABLE(face))
        return nullptr;
    std::optional<FaceMetrics> const metrics = ComputeFaceMetrics(face->units_per_EM, ReadFaceExtents(face));
    if (!metrics)
        return nullptr;
    entry->open = OpenFace {face, *metrics, {}};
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
