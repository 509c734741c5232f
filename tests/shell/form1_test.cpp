// The main window as the program creates it, on any backend: FormCreate's effects, the
// sliders' mapping to shear factors and their keys, the panel following the window's size.
// (Every value of its layout, with the labels measured in the toolkit's fonts, and what a
// screen reader reads of it are form1_qt_test.cpp.)

#include <cstdint>
#include <cstdio>
#include <string>

#include "form1_fixture.h"
#include "paint_buffer.h"

namespace {

using vcl::test::Key;
using vcl::test::PressKey;
using vcl::test::Settle;

TEST_F(Form1Test, FormCreateBuildsThePanelAndSetsUpTheSliders)
{
    EXPECT_EQ(FPanel->Owner(), Form1);
    EXPECT_EQ(FPanel->Parent(), Form1);
    EXPECT_EQ(FPanel->Left(), 5);
    EXPECT_EQ(FPanel->Top(), 70);
    EXPECT_EQ(FPanel->Width(), 344);
    EXPECT_EQ(FPanel->Height(), 251);
    EXPECT_EQ(FPanel->Color(), clWhite);
    EXPECT_EQ(FPanel->BevelOuter(), bvNone);
    EXPECT_TRUE(FPanel->DoubleBuffered());
    EXPECT_TRUE(FPanel->ControlStyle().Contains(csOpaque));
    EXPECT_FALSE(FPanel->ParentBackground());
    EXPECT_TRUE(FPanel->Visible());
    EXPECT_EQ(FPanel->Anchors(), TAnchors() << akLeft << akTop << akRight << akBottom);
    for (TTrackBar* slider : {Form1->TrackBar1, Form1->TrackBar2}) {
        EXPECT_EQ(slider->Min(), -300);
        EXPECT_EQ(slider->Max(), 300);
        EXPECT_EQ(slider->Position(), 0);
        EXPECT_EQ(slider->TickStyle(), tsNone);
        EXPECT_FALSE(slider->ShowSelRange());
        EXPECT_EQ(slider->Height(), 26);
        EXPECT_EQ(slider->LineSize(), 1);
        EXPECT_EQ(slider->PageSize(), 2);
        EXPECT_EQ(slider->Anchors(), TAnchors() << akLeft << akTop);
    }
    // Setting the sliders up moved no factor.
    EXPECT_EQ(FPanel->XAddValue(), 0.0f);
    EXPECT_EQ(FPanel->YAddValue(), 0.0f);
}

struct MappingCase {
    int position;
    float factor;
};

constexpr MappingCase kMappings[] = {
    {1, 0.01f},
    {-1, -0.01f},
    {75, 0.75f},
    {300, 3.0f},
    {-300, -3.0f},
    {7, 0.07f},
    {0, 0.0f},
};

TEST_F(Form1Test, SliderPositionsBecomeFactorsOverOneHundred)
{
    for (const auto& c : kMappings) {
        SCOPED_TRACE(c.position);
        Form1->TrackBar1->SetPosition(c.position);
        Form1->TrackBar2->SetPosition(-c.position);
        EXPECT_EQ(FPanel->XAddValue(), c.factor);
        EXPECT_EQ(FPanel->YAddValue(), -c.factor);
    }
    // The float nearest 0.01, as one rounding of the double quotient gives it.
    Form1->TrackBar1->SetPosition(1);
    EXPECT_EQ(FPanel->XAddValue(), float(1 / 100.0));
}

// The range as the documents state it (SHEARVIEW_SHEAR_LIMIT, which the build writes into the
// manual page, the metainfo and the package's description): the factors at the sliders' ends.
TEST_F(Form1Test, TheSlidersEndAtTheRangeTheDocumentsState)
{
    auto asWritten = [](float factor) {
        char text[32];
        std::snprintf(text, sizeof text, "%+.2f", double(factor));
        return std::string(text);
    };
    for (bool atMax : {false, true}) {
        SCOPED_TRACE(atMax ? "Max" : "Min");
        const std::string expected = (atMax ? "+" : "-") + std::string(SHEARVIEW_SHEAR_LIMIT);
        Form1->TrackBar1->SetPosition(atMax ? Form1->TrackBar1->Max() : Form1->TrackBar1->Min());
        Form1->TrackBar2->SetPosition(atMax ? Form1->TrackBar2->Max() : Form1->TrackBar2->Min());
        EXPECT_EQ(asWritten(FPanel->XAddValue()), expected);
        EXPECT_EQ(asWritten(FPanel->YAddValue()), expected);
    }
}

TEST_F(Form1Test, ArrowKeysOnTheFocusedFirstSliderShearTheFigure)
{
    Settle();
    ASSERT_TRUE(Form1->TrackBar1->Focused());
    for (int i = 0; i < 3; ++i)
        PressKey(*Form1->TrackBar1, Key::Right);
    EXPECT_EQ(Form1->TrackBar1->Position(), 3);
    EXPECT_EQ(FPanel->XAddValue(), 0.03f);
    PressKey(*Form1->TrackBar1, Key::PageUp);  // a page toward Min
    EXPECT_EQ(FPanel->XAddValue(), float(1 / 100.0));
    EXPECT_EQ(FPanel->YAddValue(), 0.0f);
}

TEST_F(Form1Test, ResizingKeepsThePanelsMarginsAndTheFigureAtItsCentre)
{
    Form1->SetClientWidth(500);
    Form1->SetClientHeight(400);
    Settle();
    EXPECT_EQ(FPanel->Left(), 5);
    EXPECT_EQ(FPanel->Top(), 70);
    EXPECT_EQ(FPanel->Width(), 490);
    EXPECT_EQ(FPanel->Height(), 325);

    vcl::PaintBuffer buffer;
    ASSERT_TRUE(buffer.Resize(FPanel->Width(), FPanel->Height()));
    FPanel->PaintWindow(buffer.Handle());
    GdiPixelBuffer pixels = buffer.Pixels();
    auto at = [&](int column, int row) {
        return reinterpret_cast<const std::uint32_t*>(pixels.bits + row * pixels.stride)[column];
    };
    // The rectangle's corner (130, 100) from the new centre (245, 162).
    EXPECT_EQ(at(245 + 130, 162 + 100), 0xFF004080u);
    EXPECT_EQ(at(172 + 130, 125 + 100), 0xFFFFFFFFu);
    // Sliders keep their place and size.
    EXPECT_EQ(Form1->TrackBar1->Width(), 251);
    EXPECT_EQ(Form1->TrackBar2->Left(), 98);
}

}  // namespace
