/*
 * Reads and sets a window's accessible texts through COM. The object is fetched once in the
 * constructor and released in the destructor; the texts and SetValue use it unchecked, so test
 * Object() for null first.
 */
#include "accessible_client.h"

namespace shear::test {
namespace {

// The text a getter gives, or "(none)" where it gives none.
template<class Getter>
std::wstring Read(Getter get)
{
    BSTR text = nullptr;
    HRESULT status = get(&text);
    // SysStringLen keeps any embedded null characters, and a success code other than S_OK, such as
    // S_FALSE, counts as no text.
    std::wstring read = status == S_OK && text ? std::wstring(text, SysStringLen(text)) : L"(none)";
    SysFreeString(text);
    return read;
}

}  // namespace

VARIANT Self()
{
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

AccessibleClient::AccessibleClient(HWND window)
{
    AccessibleObjectFromWindow(window, DWORD(OBJID_CLIENT), IID_IAccessible, reinterpret_cast<void**>(&FObject));
}

AccessibleClient::~AccessibleClient()
{
    if (FObject)
        FObject->Release();
}

std::wstring AccessibleClient::Name() const
{
    return Read([this](BSTR* text) { return FObject->get_accName(Self(), text); });
}

std::wstring AccessibleClient::Value() const
{
    return Read([this](BSTR* text) { return FObject->get_accValue(Self(), text); });
}

std::wstring AccessibleClient::Description() const
{
    return Read([this](BSTR* text) { return FObject->get_accDescription(Self(), text); });
}

HRESULT AccessibleClient::SetValue(const wchar_t* value) const
{
    // The caller keeps ownership of a BSTR passed in, so it is freed here whatever the status;
    // SysFreeString accepts null.
    BSTR text = value ? SysAllocString(value) : nullptr;
    HRESULT status = FObject->put_accValue(Self(), text);
    SysFreeString(text);
    return status;
}

}  // namespace shear::test
