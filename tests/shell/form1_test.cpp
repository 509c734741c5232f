// The main window as the program creates it: its layout, FormCreate's effects, the sliders'
// mapping to shear factors and the panel following the window's size.

#include <MyPanel.h>
#include <Unit1.h>
#include <main_window.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

namespace {

using vcl::test::Settle;
using vcl::test::WidgetOf;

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

TEST_F(Form1Test, TakesItsLayoutAndCaption)
{
    EXPECT_EQ(Form1->Caption(), u"GDI+  TGPMatrix  平行四辺形の描画領域");
    EXPECT_EQ(Form1->ClientWidth(), 354);
    EXPECT_EQ(Form1->ClientHeight(), 326);
    EXPECT_EQ(Form1->BorderIcons(), TBorderIcons() << biSystemMenu);
    EXPECT_EQ(Form1->Position(), poMainFormCenter);
    EXPECT_EQ(Form1->Color(), clBtnFace);
    EXPECT_EQ(Form1->Font()->Height(), -12);
    EXPECT_EQ(Form1->Font()->Name(), u"ＭＳ Ｐゴシック");
    EXPECT_EQ(Form1->Font()->Charset(), SHIFTJIS_CHARSET);
    EXPECT_FALSE(Form1->Scaled());

    // The labels size themselves to their text (AutoSize) from where the layout puts them.
    struct Placement {
        TControl* control;
        int left, top, width, height;
    };
    const Placement placements[] = {
        {Form1->Label1, 10, 16, -1, -1},
        {Form1->Label2, 10, 42, -1, -1},
        {Form1->TrackBar1, 98, 8, 251, 26},
        {Form1->TrackBar2, 98, 37, 251, 26},
    };
    for (const auto& p : placements) {
        ASSERT_NE(p.control, nullptr);
        const UnicodeString name = p.control->Name();
        SCOPED_TRACE(std::string(name.begin(), name.end()));
        EXPECT_EQ(p.control->Left(), p.left);
        EXPECT_EQ(p.control->Top(), p.top);
        if (p.width >= 0) {
            EXPECT_EQ(p.control->Width(), p.width);
            EXPECT_EQ(p.control->Height(), p.height);
        }
    }
    EXPECT_EQ(Form1->Label1->Caption(), u"X 成分追加倍率");
    EXPECT_EQ(Form1->Label2->Caption(), u"Y 成分追加倍率");
    EXPECT_EQ(Form1->TrackBar1->TabOrder(), 0);
    EXPECT_EQ(Form1->TrackBar2->TabOrder(), 1);
}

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

TEST_F(Form1Test, ArrowKeysOnTheFocusedFirstSliderShearTheFigure)
{
    Settle();
    ASSERT_TRUE(Form1->TrackBar1->Focused());
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&WidgetOf(*Form1->TrackBar1), Qt::Key_Right);
    EXPECT_EQ(Form1->TrackBar1->Position(), 3);
    EXPECT_EQ(FPanel->XAddValue(), 0.03f);
    QTest::keyClick(&WidgetOf(*Form1->TrackBar1), Qt::Key_PageUp);
    EXPECT_EQ(FPanel->XAddValue(), float(5 / 100.0));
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

    GdiPixelBuffer pixels = FPanel->PaintWindow();
    ASSERT_EQ(pixels.width, 490);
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
