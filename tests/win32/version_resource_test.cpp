// The program's version resource, read as the file's properties read it (the system's version
// API): the numbers and the strings a user sees, from the project's version.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class VersionResource : public testing::Test {
protected:
    void SetUp() override
    {
        // The build's path, on the drive through which Wine shows the whole file system.
        const std::string path = SHEARVIEW_EXE;
        const std::wstring file = L"Z:" + std::wstring(path.begin(), path.end());
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
        ASSERT_NE(size, 0u) << "the program has no version resource (error " << GetLastError() << ")";
        FData.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(file.c_str(), 0, size, FData.data()));
    }

    // A string of the U.S. English, UTF-16 table, or "(none)".
    std::wstring String(const wchar_t* name)
    {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(FData.data(), path.c_str(), &value, &length) || length == 0)
            return L"(none)";
        return static_cast<const wchar_t*>(value);
    }

    std::vector<char> FData;
};

std::string Narrow(const std::wstring& text) { return std::string(text.begin(), text.end()); }

TEST_F(VersionResource, NumbersAreTheProjectsVersion)
{
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(FData.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, DWORD(SHEARVIEW_VERSION_MAJOR << 16 | SHEARVIEW_VERSION_MINOR));
    EXPECT_EQ(fixed->dwFileVersionLS, DWORD(SHEARVIEW_VERSION_PATCH << 16));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);
    EXPECT_EQ(fixed->dwFileType, DWORD(VFT_APP));
}

TEST_F(VersionResource, StringsNameTheProductAndTheFile)
{
    const struct {
        const wchar_t* name;
        std::string expected;
    } strings[] = {
        {L"FileVersion", SHEARVIEW_VERSION},
        {L"ProductVersion", SHEARVIEW_VERSION},
        {L"ProductName", "ShearView"},
        {L"OriginalFilename", "shearview.exe"},
        {L"FileDescription", "ShearView: " SHEARVIEW_SUMMARY},
    };
    for (const auto& s : strings)
        EXPECT_EQ(Narrow(String(s.name)), s.expected) << Narrow(s.name);
}

}  // namespace
