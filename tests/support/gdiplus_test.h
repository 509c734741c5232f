#pragma once

// A test fixture that starts GDI+ before each test and shuts it down after, for tests that use
// the flat API without the wrapper classes (which start GDI+ for the whole program).

#include <gdiplus_flat.h>

#include <gtest/gtest.h>

namespace test_support {

class GdiplusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GdiplusStartupInput input;
        ASSERT_EQ(GdiplusStartup(&token_, &input, nullptr), Ok);
    }

    void TearDown() override { GdiplusShutdown(token_); }

private:
    ULONG_PTR token_ = 0;
};

}  // namespace test_support
