#include "face_cache.h"

#include "face_metrics.h"

#include <cerrno>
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
            munmap(data_, size_);
    }

    FT_Byte const* Data() const { return data_; }
    std::size_t Size() const { return size_; }

    // The whole file, or null when it cannot be opened or read or is empty.
    static std::unique_ptr<FileImage> Read(std::string const& path)
    {
        auto image = std::make_unique<FileImage>();
        int const file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return nullptr;
        bool const read = image->Allocate(file) && image->Fill(file);
        close(file);
        return read ? std::move(image) : nullptr;
    }

private:
    // Memory of its own for the file's size, its pages made present at once: a page fault for
    // each page as read() fills it costs as much again as the reading itself, and a font file
    // is hundreds of pages.
    bool Allocate(int file)
    {
        struct stat status { };
        if (fstat(file, &status) != 0 || status.st_size <= 0)
            return false;
        size_ = static_cast<std::size_t>(status.st_size);
        void* memory = mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        data_ = memory == MAP_FAILED ? nullptr : static_cast<FT_Byte*>(memory);
        return data_ != nullptr;
    }

    // False when the file ends early or cannot be read.
    bool Fill(int file)
    {
        for (std::size_t done = 0; done < size_;) {
            ssize_t const got = ::read(file, data_ + done, size_ - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            done += static_cast<std::size_t>(got);
        }
        return true;
    }

    FT_Byte* data_ = nullptr;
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
    entry->open = OpenFace {face, *metrics};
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
