/*
 * Derives the program's name from its executable's path and uses it as the title of error boxes.
 */
#include "program_messages.h"

#include "window_class.h"

namespace vcl::win32 {

std::string ProgramName()
{
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring_view name(path, length);
    name = name.substr(name.find_last_of(L"\\/") + 1);  // npos + 1 is 0: no folder, the whole
    // Only the last extension goes: "view.1.exe" gives "view.1". A name that starts with its only
    // dot stays whole.
    if (std::size_t dot = name.rfind(L'.'); dot != std::wstring_view::npos && dot > 0)
        name = name.substr(0, dot);
    return name.empty() ? "program" : Utf8FromWide(name);
}

void ShowProblem(std::string_view message)
{
    MessageBoxW(nullptr, WideFromUtf8(message).c_str(), WideFromUtf8(ProgramName()).c_str(),
        MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace vcl::win32
