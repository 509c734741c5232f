// Resources compiled in by embed_resources() (see CMakeLists.txt next to this file) come back
// byte for byte by name.

#include "embedded_resource.h"
#include "resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// A span has no equality operator, so the bytes are copied into a vector that EXPECT_EQ can
// compare.
std::vector<unsigned char> Bytes(std::span<const std::byte> bytes)
{
    std::vector<unsigned char> values;
    for (std::byte b : bytes)
        values.push_back(std::to_integer<unsigned char>(b));
    return values;
}

}  // namespace

TEST(EmbeddedResources, TextComesBackExactly)
{
    // The expected UTF-8 bytes are escaped, so they do not hang on the source file's encoding. The
    // literal is split before the "e" because a hex escape takes in every hex digit that follows:
    // "\x9Fe" would be read as one escape.
    EXPECT_EQ(resources::FindResourceText("greeting"),
        "Gr\xC3\xBC\xC3\x9F"
        "e, \xE4\xB8\x96\xE7\x95\x8C\n");
}

TEST(EmbeddedResources, BinaryComesBackExactly)
{
    // fixtures/all_bytes.bin: the bytes 0 to 255, then 255 down to 0.
    std::vector<unsigned char> expected;
    // The counter is an int because an unsigned char wraps from 255 to 0 and would never end the
    // loop.
    for (int value = 0; value < 256; ++value)
        expected.push_back(static_cast<unsigned char>(value));
    expected.insert(expected.end(), expected.rbegin(), expected.rend());
    auto bytes = resources::FindResource("all_bytes");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Bytes(*bytes), expected);
}

TEST(EmbeddedResources, EmptyFileIsAnEmptyResource)
{
    auto bytes = resources::FindResource("empty");
    // Found but empty differs from not found: the optional holds a span of size zero.
    ASSERT_TRUE(bytes);
    EXPECT_TRUE(bytes->empty());
}

TEST(EmbeddedResources, UnknownNameGivesNoResource)
{
    EXPECT_FALSE(resources::FindResource("missing"));
    EXPECT_FALSE(resources::FindResource("GREETING"));  // names are compared exactly
    EXPECT_FALSE(resources::FindResource(""));
    EXPECT_FALSE(resources::FindResourceText("missing"));
}

TEST(EmbeddedResources, RegistrationLastsAsLongAsTheResource)
{
    // The zero in the middle shows that the size comes from the array and does not stop at a zero
    // byte.
    static constexpr std::byte kData[] = {std::byte {1}, std::byte {0}, std::byte {2}};
    {
        // Registered by its constructor and withdrawn when the block ends, which the lookups after
        // the block rely on.
        resources::EmbeddedResource resource("scoped", kData);
        auto bytes = resources::FindResource("scoped");
        ASSERT_TRUE(bytes);
        // The same address, not just equal bytes: the lookup gives a view of the caller's array,
        // so that array must outlive the registration.
        EXPECT_EQ(bytes->data(), kData);
        EXPECT_EQ(bytes->size(), 3u);
        EXPECT_TRUE(resources::FindResource("greeting"));  // the others stay registered
    }
    EXPECT_FALSE(resources::FindResource("scoped"));
    EXPECT_TRUE(resources::FindResource("greeting"));
}

TEST(EmbeddedResourcesDeathTest, SecondResourceOfANameStopsTheProgram)
{
    static constexpr std::byte kData[] = {std::byte {1}};
    // The statement runs in a child process, so the clash ends that process and leaves this one's
    // resources as they were. The text is matched as a regular expression against the child's
    // error output.
    EXPECT_DEATH(resources::EmbeddedResource("greeting", kData), "embedded resource \"greeting\" is registered twice");
}
