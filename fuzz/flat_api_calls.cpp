/*
 * Merges the four families' numbered calls into one table indexed by call number, built on first
 * use and returned by reference from then on.
 */
#include "flat_api_calls_p.h"

namespace flat_api_fuzz {

const std::array<FlatCall, kCallNumbers>& FlatCalls()
{
    static const std::array<FlatCall, kCallNumbers> calls = [] {
        std::array<FlatCall, kCallNumbers> byNumber {};
        for (std::span<const NumberedCall> family :
            {GraphicsCalls(), PenAndBrushCalls(), TextCalls(), PathAndMatrixCalls()}) {
            for (const NumberedCall& entry : family) {
                std::size_t number = std::size_t(entry.number);
                // The range test comes first because a CallNumber can hold up to 255, and 64 or
                // more would index past byNumber.
                if (number >= kCallNumbers || byNumber[number])
                    Broken("FlatCalls", "each call has a number of its own, below kCallNumbers");
                byNumber[number] = entry.call;
            }
        }
        return byNumber;
    }();
    return calls;
}

}  // namespace flat_api_fuzz
