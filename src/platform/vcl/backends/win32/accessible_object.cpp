#include "accessible_object.h"

#include <cwchar>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include <commctrl.h>
#include <oleacc.h>

namespace vcl::win32 {
namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

HRESULT GiveText(std::u16string_view text, BSTR* out)
{
    *out = SysAllocStringLen(reinterpret_cast<const OLECHAR*>(text.data()), UINT(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The value as a screen reader reads it: "0.75", "-3", "75". The C runtime's own formatting
// and parsing, in its "C" locale (a full stop before the decimals), rather than <charconv>'s,
// which would link a tenth of a megabyte of tables into the program for these two numbers.
std::u16string NumberText(double value)
{
    wchar_t digits[32];
    const int length = swprintf(digits, std::size(digits), L"%.15g", value);
    return length > 0 ? std::u16string(digits, digits + length) : std::u16string();
}

// A number with optional blanks around it and an optional sign; none for anything else.
std::optional<double> ParseNumber(std::wstring_view text)
{
    auto blank = [](wchar_t c) { return c == L' ' || c == L'\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    const std::wstring number(text);  // the runtime reads up to a terminating zero
    wchar_t* end = nullptr;
    const double value = wcstod(number.c_str(), &end);
    if (end != number.c_str() + number.size())
        return std::nullopt;
    return value;
}

// The window's standard client object with the facts put over it. Reference counted as COM
// wants; the window may go before its last client lets go, so every answer of its own first
// checks that the window is still there and otherwise leaves the answer to the standard object.
class AccessibleWindow final : public IAccessible, public IOleWindow {
public:
    AccessibleWindow(IAccessible* standard, std::shared_ptr<AccessibleFacts> facts)
        : FStandard(standard),
          FFacts(std::move(facts))
    {
    }
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        if (!object)
            return E_POINTER;
        if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible)
            *object = static_cast<IAccessible*>(this);
        else if (id == IID_IOleWindow)
            *object = static_cast<IOleWindow*>(this);
        else
            *object = nullptr;
        if (!*object)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ULONG(InterlockedIncrement(&FReferences)); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        LONG left = InterlockedDecrement(&FReferences);
        if (left == 0)
            delete this;
        return ULONG(left);
    }

    // IDispatch: the standard object's type information, invoked on this object so that what
    // it adds is answered here too.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return FStandard->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override
    {
        return FStandard->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override
    {
        return FStandard->GetIDsOfNames(id, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
        VARIANT* result, EXCEPINFO* exception, UINT* badArgument) override
    {
        if (id != IID_NULL)
            return DISP_E_UNKNOWNINTERFACE;
        ITypeInfo* info = nullptr;
        HRESULT status = FStandard->GetTypeInfo(0, locale, &info);
        if (FAILED(status) || !info)
            return FAILED(status) ? status : E_NOTIMPL;
        status = DispInvoke(
            static_cast<IAccessible*>(this), info, member, flags, parameters, result, exception, badArgument);
        info->Release();
        return status;
    }

    // IOleWindow: which window this object is of (WindowFromAccessibleObject asks for it).
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override
    {
        if (!window)
            return E_POINTER;
        *window = FFacts->window;
        return *window ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }

    // IAccessible: the description and a trackbar's value are this backend's; the rest the
    // standard object's.
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override
    {
        if (!description)
            return E_POINTER;
        if (!IsSelf(child) || !FFacts->window || !FFacts->describe)
            return FStandard->get_accDescription(child, description);
        try {
            UnicodeString now = FFacts->describe();
            if (now.empty())
                return FStandard->get_accDescription(child, description);
            FFacts->toldDescription = now;
            return GiveText(now, description);
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override
    {
        if (!value)
            return E_POINTER;
        if (!IsSelf(child) || !FFacts->window || !FFacts->trackBarScale)
            return FStandard->get_accValue(child, value);
        int position = int(SendMessageW(FFacts->window, TBM_GETPOS, 0, 0));
        return GiveText(NumberText(FFacts->trackBarScale->ValueOf(position)), value);
    }
    // Moves the trackbar to the position nearest to the value and tells its parent as the
    // control tells of a move of its own, so the trackbar reports it as one the user gave.
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        if (!IsSelf(child) || !FFacts->window || !FFacts->trackBarScale)
            return FStandard->put_accValue(child, value);
        if (!value)
            return E_INVALIDARG;
        std::optional<double> wanted = ParseNumber(std::wstring_view(value, SysStringLen(value)));
        HWND window = FFacts->window;
        int min = int(SendMessageW(window, TBM_GETRANGEMIN, 0, 0));
        int max = int(SendMessageW(window, TBM_GETRANGEMAX, 0, 0));
        std::optional<int> position = wanted ? FFacts->trackBarScale->NearestPosition(*wanted, min, max) : std::nullopt;
        if (!position)
            return E_INVALIDARG;
        SendMessageW(window, TBM_SETPOS, TRUE, *position);
        bool vertical = GetWindowLongPtrW(window, GWL_STYLE) & TBS_VERT;
        SendMessageW(GetParent(window), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, *position),
            LPARAM(window));
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return FStandard->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return FStandard->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override
    {
        return FStandard->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override
    {
        return FStandard->get_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override
    {
        return FStandard->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override
    {
        return FStandard->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override
    {
        return FStandard->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override
    {
        return FStandard->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override
    {
        return FStandard->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return FStandard->get_accFocus(child); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override
    {
        return FStandard->get_accSelection(children);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override
    {
        return FStandard->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override
    {
        return FStandard->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override
    {
        return FStandard->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override
    {
        return FStandard->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override
    {
        return FStandard->accHitTest(x, y, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return FStandard->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return FStandard->put_accName(child, name);
    }

private:
    ~AccessibleWindow() { FStandard->Release(); }

    IAccessible* FStandard;
    std::shared_ptr<AccessibleFacts> FFacts;
    LONG FReferences = 1;
};

}  // namespace

bool AnswerAccessibleObject(
    const std::shared_ptr<AccessibleFacts>& facts, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    if (DWORD(lParam) != DWORD(OBJID_CLIENT) || !facts->window)
        return false;
    facts->clientAsked = true;
    IAccessible* standard = nullptr;
    if (FAILED(CreateStdAccessibleObject(
            facts->window, OBJID_CLIENT, IID_IAccessible, reinterpret_cast<void**>(&standard)))
        || !standard)
        return false;
    auto* object = new (std::nothrow) AccessibleWindow(standard, facts);
    if (!object) {
        standard->Release();
        return false;
    }
    // The result holds a reference of its own, or is an error the client is given.
    result = LresultFromObject(IID_IAccessible, wParam, static_cast<IAccessible*>(object));
    object->Release();
    return true;
}

void AnnounceAccessibleDescription(AccessibleFacts& facts)
{
    if (!facts.clientAsked || !facts.window || !facts.describe)
        return;
    UnicodeString now = facts.describe();
    if (now == facts.toldDescription)
        return;
    facts.toldDescription = std::move(now);
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, facts.window, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace vcl::win32
