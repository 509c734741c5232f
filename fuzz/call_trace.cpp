/*
 * Builds one line of text, such as "3 GdipCreatePath=0 7", in which statuses follow the number of
 * their call.
 */
#include "call_trace.h"

namespace flat_api_fuzz {

void CallTrace::Call(unsigned number)
{
    if (!FText.empty())
        FText += ' ';
    FText += std::to_string(number);
}

void CallTrace::Status(const char* function, GpStatus status)
{
    FText += ' ';
    FText += function;
    FText += '=';
    FText += std::to_string(int(status));
}

}  // namespace flat_api_fuzz
