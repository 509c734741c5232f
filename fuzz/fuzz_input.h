#pragma once

// The fuzzer's bytes, read as a stream of choices. Reading past the end gives zeros, so every
// input, however short, is a complete program.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace flat_api_fuzz {

class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) { }

    bool AtEnd() const { return FPosition >= FSize; }

    std::uint8_t Byte() { return AtEnd() ? 0 : FData[FPosition++]; }

    std::uint32_t Word()
    {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | Byte();
        return word;
    }

    // A whole number below bound (bound > 0).
    std::size_t Below(std::size_t bound) { return Byte() % bound; }

    template<class T>
    const T& Pick(std::span<const T> choices)
    {
        return choices[Below(choices.size())];
    }

    // Any bit pattern as a float: NaN payloads, denormals, infinities.
    float RawReal()
    {
        std::uint32_t bits = Word();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    const std::uint8_t* FData;
    std::size_t FSize;
    std::size_t FPosition = 0;
};

}  // namespace flat_api_fuzz
