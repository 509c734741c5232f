/*
 * Joins the four families' call tables, in a fixed order, into one list that is built on first use
 * and outlives the spans handed out.
 */
#include "flat_api_calls_p.h"

#include <vector>

namespace flat_api_fuzz {

std::span<const FlatCall> FlatCalls()
{
    static const std::vector<FlatCall> calls = [] {
        std::vector<FlatCall> all;
        for (std::span<const FlatCall> family :
            {GraphicsCalls(), PenAndBrushCalls(), TextCalls(), PathAndMatrixCalls()})
            all.insert(all.end(), family.begin(), family.end());
        return all;
    }();
    return calls;
}

}  // namespace flat_api_fuzz
