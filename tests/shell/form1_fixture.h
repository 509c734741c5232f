#pragma once

// The main window as the program creates it and shows it, for the tests of the main window on
// any backend.

#include <MyPanel.h>
#include <Unit1.h>
#include <main_window.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

class Form1Test : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Application->CreateForm(&Form1));
        FPanel = shear::bench::FindPanel(*Form1);
        ASSERT_NE(FPanel, nullptr);
        vcl::test::ShowAndExpose(*Form1);
    }
    void TearDown() override
    {
        delete Form1;
        Form1 = nullptr;
    }
    TMyPanel* FPanel = nullptr;
};
