// The program's main window layout, resources/Unit1.layout, embedded as TFORM1: every value the
// window takes on when it is created, as the table in main_window_layout.h lists them. The
// program reads this file; the test pins it.

#include "layout_dump.h"
#include "layout_text.h"
#include "main_window_layout.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

using vcl::layout::Object;
using vcl::layout::ParseLayout;
using vcl::layout::ParseResult;

namespace {

const vcl::layout::Value& ValueOf(const Object& object, std::string_view name)
{
    for (const auto& property : object.properties)
        if (property.name == name)
            return property.value;
    throw std::runtime_error(object.name + " has no property " + std::string(name));
}

}  // namespace

TEST(Unit1Layout, HoldsEveryValueOfTheMainWindow)
{
    std::optional<std::string_view> text = resources::FindResourceText("TFORM1");
    ASSERT_TRUE(text);
    ParseResult result = ParseLayout("TFORM1", *text);
    ASSERT_TRUE(result.root) << result.error->Describe();

    // The table's rows as the dump writes them: the first object holds the others, in order.
    const auto& rows = shear::test::kMainWindowLayout;
    std::string expected;
    std::string open;
    for (const shear::test::LayoutRow& row : rows) {
        if (open != row.object) {
            if (!open.empty() && open != rows[0].object)
                expected += " }";
            expected.append(expected.empty() ? "" : " ").append(row.object).append(": ").append(row.className);
            expected += " {";
            open = row.object;
        }
        expected.append(" ").append(row.property).append(" = ").append(row.written).append(";");
    }
    expected += open != rows[0].object ? " } }" : " }";
    EXPECT_EQ(DumpObject(*result.root), expected);

    // The Japanese texts, unit by unit: the font's name uses full-width Latin letters around
    // an ASCII space; the captions start with a Latin letter and an ASCII space.
    const Object& form = *result.root;
    EXPECT_EQ(ValueOf(form, "Font.Name").text, u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF");
    EXPECT_EQ(ValueOf(form.children.at(0), "Caption").text, u"X \u6210\u5206\u8FFD\u52A0\u500D\u7387");
    EXPECT_EQ(ValueOf(form.children.at(1), "Caption").text, u"Y \u6210\u5206\u8FFD\u52A0\u500D\u7387");
}

TEST(Unit1Layout, WritesJapaneseAsCharacterCodes)
{
    // Non-ASCII text is written as #nnn codes, so the file reads the same in any editor.
    std::ifstream file("resources/Unit1.layout", std::ios::binary);
    std::string onDisk {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_FALSE(onDisk.empty());
    EXPECT_EQ(onDisk, resources::FindResourceText("TFORM1").value());
    EXPECT_TRUE(std::all_of(onDisk.begin(), onDisk.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}
