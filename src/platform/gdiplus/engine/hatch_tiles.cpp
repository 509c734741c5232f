/*
 * Builds an 8 x 8 one-bit tile for each hatch style at compile time, so that a lookup at run time
 * is a plain array index. A style's cells come either from a stored picture or from a rule
 * evaluated at each position, and both end up as eight row bytes. A static assertion stops the
 * build if a style has neither source or has both.
 */
#include "hatch_tiles.h"

namespace gdiplus_engine {

namespace {

using Rows = std::array<std::uint8_t, kHatchTileSize>;

// HatchStyle30Percent: 19 of 64 cells, spread so that every row and column of the tile holds 2
// or 3, and every 2 x 2 window of the repeated pattern holds 1 or 2.
constexpr Rows k30Percent = {0x25, 0x50, 0x25, 0x88, 0x52, 0x88, 0x22, 0x88};

// The 8 x 8 ordered-dither matrix: thresholds 0..63 arranged so that the first n cells of any
// count are spread evenly. The other percentage styles take the cells below their share.
constexpr int DitherThreshold(int x, int y)
{
    // The lowest bits of x and y are taken first and so end up as the highest bits of the
    // threshold, which puts consecutive thresholds far apart. For example (0, 0) gives 0, (1, 1)
    // gives 16, (1, 0) gives 32 and (0, 1) gives 48.
    int value = 0;
    for (int bit = 0; bit < 3; ++bit)
        value = (value << 2) | ((((x ^ y) >> bit) & 1) << 1) | ((y >> bit) & 1);
    return value;
}

// The % operator keeps the sign of its left operand, and x - y is negative below the main
// diagonal. At x = 0, y = 1 the plain remainder by 4 is -1, where this gives 3; without it, a test
// such as "< 2" would accept every negative remainder.
constexpr int Mod(int value, int modulus) { return ((value % modulus) + modulus) % modulus; }

// Styles drawn by a rule over the cell position; -1 for the ones given as pictures.
constexpr int RuleCell(int style, int x, int y)
{
    // Each threshold from 0 to 63 occurs once in the tile, so percent(n) marks exactly n cells:
    // percent(32) marks the half where x and y are both even or both odd. A larger share keeps all
    // the cells of a smaller one.
    auto percent = [&](int cells) { return DitherThreshold(x, y) < cells ? 1 : 0; };
    switch (style) {
    case HatchStyleHorizontal:
        return y == 0;
    case HatchStyleVertical:
        return x == 0;
    case HatchStyleForwardDiagonal:
        return x == y;
    case HatchStyleBackwardDiagonal:
        return x + y == 7;
    case HatchStyleCross:
        return x == 0 || y == 0;
    case HatchStyleDiagonalCross:
        return x == y || x + y == 7;
    case HatchStyle05Percent:
        return percent(3);
    case HatchStyle10Percent:
        return percent(6);
    case HatchStyle20Percent:
        return percent(13);
    case HatchStyle25Percent:
        return percent(16);
    case HatchStyle40Percent:
        return percent(26);
    case HatchStyle50Percent:
        return percent(32);
    case HatchStyle60Percent:
        return percent(38);
    case HatchStyle70Percent:
        return percent(45);
    case HatchStyle75Percent:
        return percent(48);
    case HatchStyle80Percent:
        return percent(51);
    case HatchStyle90Percent:
        return percent(58);
    // The upward rules are the downward ones mirrored by x -> 7 - x, which turns a remainder of 0
    // into 3 modulo 4, and 0..2 into 5..7 modulo 8. The periods used here all divide 8, so the
    // lines join up where the tile repeats.
    case HatchStyleLightDownwardDiagonal:
        return Mod(x - y, 4) == 0;
    case HatchStyleLightUpwardDiagonal:
        return Mod(x + y, 4) == 3;
    case HatchStyleDarkDownwardDiagonal:
        return Mod(x - y, 4) < 2;
    case HatchStyleDarkUpwardDiagonal:
        return Mod(x + y, 4) >= 2;
    case HatchStyleWideDownwardDiagonal:
        return Mod(x - y, 8) < 3;
    case HatchStyleWideUpwardDiagonal:
        return Mod(x + y, 8) >= 5;
    case HatchStyleLightVertical:
        return x % 4 == 0;
    case HatchStyleLightHorizontal:
        return y % 4 == 0;
    case HatchStyleNarrowVertical:
        return x % 2 == 0;
    case HatchStyleNarrowHorizontal:
        return y % 2 == 0;
    case HatchStyleDarkVertical:
        return x % 4 < 2;
    case HatchStyleDarkHorizontal:
        return y % 4 < 2;
    case HatchStyleSmallGrid:
        return x % 4 == 0 || y % 4 == 0;
    case HatchStyleSmallCheckerBoard:
        return (x / 2 + y / 2) % 2 == 0;
    case HatchStyleLargeCheckerBoard:
        return (x / 4 + y / 4) % 2 == 0;
    default:
        return -1;
    }
}

struct Picture {
    HatchStyle style;
    Rows rows;
};

// These rows are copied into the tile unchanged, so they must use the bit order that BuildTile
// writes for rules: the top bit is x = 0.
constexpr Picture kPictures[] = {
    {HatchStyle30Percent, k30Percent},
    {HatchStyleDashedDownwardDiagonal, {0x88, 0x44, 0x22, 0x11, 0x00, 0x00, 0x00, 0x00}},
    {HatchStyleDashedUpwardDiagonal, {0x11, 0x22, 0x44, 0x88, 0x00, 0x00, 0x00, 0x00}},
    {HatchStyleDashedHorizontal, {0xF0, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x00, 0x00}},
    {HatchStyleDashedVertical, {0x80, 0x80, 0x80, 0x80, 0x08, 0x08, 0x08, 0x08}},
    {HatchStyleSmallConfetti, {0x80, 0x04, 0x40, 0x02, 0x10, 0x01, 0x20, 0x08}},
    {HatchStyleLargeConfetti, {0xC0, 0xC6, 0x06, 0x30, 0x30, 0x03, 0x63, 0x60}},
    {HatchStyleZigZag, {0x81, 0x42, 0x24, 0x18, 0x81, 0x42, 0x24, 0x18}},
    {HatchStyleWave, {0x30, 0x49, 0x86, 0x00, 0x00, 0x00, 0x00, 0x00}},
    {HatchStyleDiagonalBrick, {0x01, 0x02, 0x04, 0x08, 0x18, 0x24, 0x42, 0x81}},
    {HatchStyleHorizontalBrick, {0xFF, 0x80, 0x80, 0x80, 0xFF, 0x08, 0x08, 0x08}},
    {HatchStyleWeave, {0x88, 0x54, 0x22, 0x45, 0x88, 0x14, 0x22, 0x51}},
    {HatchStylePlaid, {0xAA, 0x55, 0xAA, 0x55, 0xF0, 0xF0, 0xF0, 0xF0}},
    {HatchStyleDivot, {0x00, 0x10, 0x08, 0x10, 0x00, 0x01, 0x80, 0x01}},
    {HatchStyleDottedGrid, {0xAA, 0x00, 0x80, 0x00, 0x80, 0x00, 0x80, 0x00}},
    {HatchStyleDottedDiamond, {0x80, 0x00, 0x22, 0x00, 0x08, 0x00, 0x22, 0x00}},
    {HatchStyleShingle, {0x03, 0x84, 0x48, 0x30, 0x0C, 0x02, 0x01, 0x01}},
    {HatchStyleTrellis, {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99}},
    {HatchStyleSphere, {0x77, 0x98, 0xF8, 0xF8, 0x77, 0x89, 0x8F, 0x8F}},
    {HatchStyleOutlinedDiamond, {0x41, 0x22, 0x14, 0x08, 0x14, 0x22, 0x41, 0x80}},
    {HatchStyleSolidDiamond, {0x10, 0x38, 0x7C, 0xFE, 0x7C, 0x38, 0x10, 0x00}},
};

constexpr HatchTile BuildTile(int style)
{
    for (const Picture& picture : kPictures)
        if (picture.style == style)
            return {picture.rows};
    // The tile starts blank and only foreground cells are set. Column x is bit 0x80 >> x, so x = 3
    // sets 0x10.
    HatchTile tile {};
    for (int y = 0; y < kHatchTileSize; ++y)
        for (int x = 0; x < kHatchTileSize; ++x)
            if (RuleCell(style, x, y) == 1)
                tile.rows[y] |= std::uint8_t(0x80 >> x);
    return tile;
}

constexpr std::array<HatchTile, kHatchStyleCount> BuildTiles()
{
    std::array<HatchTile, kHatchStyleCount> tiles {};
    // The style's numeric value is its place in the table, which is what lets HatchTileFor index
    // by it.
    for (int style = 0; style < kHatchStyleCount; ++style)
        tiles[style] = BuildTile(style);
    return tiles;
}

constexpr std::array<HatchTile, kHatchStyleCount> kTiles = BuildTiles();

// Every style is either drawn by rule or given as a picture.
constexpr bool EveryStyleHasATile()
{
    for (int style = 0; style < kHatchStyleCount; ++style) {
        bool pictured = false;
        for (const Picture& picture : kPictures)
            pictured = pictured || picture.style == style;
        // Equality means that the style has both sources or neither. One cell is enough to ask
        // about, because whether RuleCell answers -1 depends on the style alone.
        if (pictured == (RuleCell(style, 0, 0) != -1))
            return false;
    }
    return true;
}
static_assert(EveryStyleHasATile());

}  // namespace

// The reference is to a constant table that lasts as long as the program, so callers may keep it.
// The index is not checked, so style must be below kHatchStyleCount.
const HatchTile& HatchTileFor(HatchStyle style) { return kTiles[style]; }

}  // namespace gdiplus_engine
