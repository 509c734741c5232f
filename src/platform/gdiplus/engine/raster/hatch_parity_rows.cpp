#include "hatch_parity_rows.h"

#include "processor_paths.h"

#if defined(__x86_64__)
#include <immintrin.h>

#include <bit>
#else
#include <cstdlib>
#endif

namespace gdiplus_engine {

#if defined(__x86_64__)

namespace {

constexpr std::int32_t kPixelsAStore = 16;

}  // namespace

HatchParityRows::HatchParityRows(const GdiPixelBuffer& buffer, const HatchTileView& tile)
    : buffer_(buffer),
      // At scale 1 the doubled rows are sixteen colours each; a tile of 16 is its own.
      rowsOfSixteen_(tile.size == kPixelsAStore ? tile.cells : tile.doubledRows),
      tileSize_(tile.size)
{
}

bool HatchParityRows::CanPaint(const HatchTileView& tile)
{
    return ProcessorPathsOfThisProcess().hatchMaskedStores && tile.opaque
        && (tile.doubledRows || tile.size == kPixelsAStore);
}

__attribute__((target("avx512f,pclmul,popcnt"))) void HatchParityRows::Row(
    std::int32_t y, const std::uint64_t* flips, std::int32_t fromWord, std::int32_t toWord)
{
    auto* row = reinterpret_cast<std::uint32_t*>(buffer_.bits + std::size_t(y) * std::size_t(buffer_.stride));
    // The tile is fixed to the device's pixel (0, 0) and its size divides sixteen, so the
    // sixteen pixels of every store take the same sixteen colours.
    const __m512i cells = _mm512_loadu_si512(rowsOfSixteen_ + std::size_t(y % tileSize_) * kPixelsAStore);
    const __m128i allOnes = _mm_set1_epi64x(-1);
    std::uint64_t insideBefore = 0;  // all ones when the pixel before the word is inside
    for (std::int32_t word = fromWord; word <= toWord; ++word) {
        const std::uint64_t flipsHere = flips[word];
        if ((flipsHere | insideBefore) == 0)
            continue;  // wholly outside: beside the figures or between them
        // Bit i of the carry-less product with all ones is the parity of bits 0..i.
        const std::uint64_t inside = std::uint64_t(_mm_cvtsi128_si64(
                                         _mm_clmulepi64_si128(_mm_cvtsi64_si128(std::int64_t(flipsHere)), allOnes, 0)))
            ^ insideBefore;
        // The next word's start comes from the count of flips, so that it need not wait for
        // this word's product.
        insideBefore ^= 0 - std::uint64_t(std::popcount(flipsHere) & 1);
        // No bit at or past the row's end is inside, and a masked store touches only the pixels
        // its mask names.
        std::uint32_t* out = row + std::size_t(word) * 64;
        _mm512_mask_storeu_epi32(out, __mmask16(inside), cells);
        _mm512_mask_storeu_epi32(out + 16, __mmask16(inside >> 16), cells);
        _mm512_mask_storeu_epi32(out + 32, __mmask16(inside >> 32), cells);
        _mm512_mask_storeu_epi32(out + 48, __mmask16(inside >> 48), cells);
    }
}

#else

// Other processors' fills are all painted from runs.
HatchParityRows::HatchParityRows(const GdiPixelBuffer& buffer, const HatchTileView&)
    : buffer_(buffer),
      rowsOfSixteen_(nullptr),
      tileSize_(0)
{
}

bool HatchParityRows::CanPaint(const HatchTileView&) { return false; }

void HatchParityRows::Row(std::int32_t, const std::uint64_t*, std::int32_t, std::int32_t) { std::abort(); }

#endif

}  // namespace gdiplus_engine
