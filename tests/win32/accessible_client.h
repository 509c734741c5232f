#pragma once

// A window's accessible object as a screen reader gets it (AccessibleObjectFromWindow, so
// through the window's WM_GETOBJECT), in this process or from another one, and the texts it
// gives for the window itself.

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace shear::test {

// The child id that means the object itself.
VARIANT Self();

class AccessibleClient {
public:
    // The thread must be in a COM apartment.
    explicit AccessibleClient(HWND window);
    ~AccessibleClient();
    AccessibleClient(const AccessibleClient&) = delete;
    AccessibleClient& operator=(const AccessibleClient&) = delete;

    // Null when the window gave none.
    IAccessible* Object() const { return FObject; }
    // Each "(none)" where the object gives no text.
    std::wstring Name() const;
    std::wstring Value() const;
    std::wstring Description() const;
    // Null sends a null BSTR.
    HRESULT SetValue(const wchar_t* value) const;

private:
    IAccessible* FObject = nullptr;
};

// Puts the thread into a COM apartment for its lifetime.
class ComApartment {
public:
    ComApartment() : FJoined(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) { }
    ~ComApartment()
    {
        if (FJoined)
            CoUninitialize();
    }
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

private:
    bool FJoined;
};

}  // namespace shear::test
