// The program's version resource, read as the file's properties read it (the system's version
// API): the numbers and the strings a user sees, from the project's version; and its application
// manifest, as the system's loader finds it in the file.

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The build's program, on the drive through which Wine shows the whole file system.
std::wstring ProgramFile()
{
    const std::string path = SHEARVIEW_EXE;
    return L"Z:" + std::wstring(path.begin(), path.end());
}

class VersionResource : public testing::Test {
protected:
    void SetUp() override
    {
        const std::wstring file = ProgramFile();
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
        // Task Manager names the process by it.
        {L"FileDescription", "ShearView"},
        {L"LegalCopyright", "Copyright (c) 2027 The ShearView developers"},
    };
    for (const auto& s : strings)
        EXPECT_EQ(Narrow(String(s.name)), s.expected) << Narrow(s.name);
}

TEST_F(VersionResource, ManifestDescribesTheProgramAsItsPropertiesDoAndNamesEveryWindowsItRunsOn)
{
    HMODULE module = LoadLibraryExW(ProgramFile().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(module, nullptr) << "error " << GetLastError();
    // CREATEPROCESS_MANIFEST_RESOURCE_ID, the manifest the loader applies to the process.
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_NE(found, nullptr) << "the program has no application manifest";
    const auto* bytes = static_cast<const char*>(LockResource(LoadResource(module, found)));
    const std::string manifest(bytes, SizeofResource(module, found));
    FreeLibrary(module);

    EXPECT_NE(manifest.find("<description>" + Narrow(String(L"FileDescription")) + "</description>"), std::string::npos)
        << manifest;
    // The ids Windows gives its versions in manifests' compatibility sections.
    const struct {
        const char* windows;
        const char* id;
    } versions[] = {
        {"Vista", "{e2011457-1546-43c5-a5fe-008deee3d3f0}"},
        {"7", "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}"},
        {"8", "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}"},
        {"8.1", "{1f676c76-80e1-4239-95bb-83d0f6d0da78}"},
        {"10 and 11", "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"},
    };
    for (const auto& v : versions)
        EXPECT_NE(manifest.find(std::string("<supportedOS Id=\"") + v.id + "\"/>"), std::string::npos)
            << "Windows " << v.windows;
}

}  // namespace
