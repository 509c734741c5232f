// The shear factors: a write takes effect only with a parent and a really different value, and
// each accepted write asks for exactly one repaint.

#include <MyPanel.h>
#include <widget_test_support.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Counts the repaint requests the panel makes of itself.
class TCountingPanel : public TMyPanel {
public:
    using TMyPanel::TMyPanel;
    int Requests = 0;
    void Invalidate() override
    {
        // Counted before the base call, so a request counts whether or not a paint ever follows
        // it.
        ++Requests;
        TMyPanel::Invalidate();
    }
};

// Each panel starts with the form as its owner but with no parent, the state in which writes are
// refused; Adopt supplies the parent.
class MyPanelFactors : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = vcl::test::ShowForm(200, 150);
        FPanel = new TCountingPanel(FForm.get());
    }
    void Adopt()
    {
        FPanel->SetParent(FForm.get());
        // Taking a parent may itself ask for repaints; the count restarts so that it holds only
        // those of the writes that follow.
        FPanel->Requests = 0;
    }

    std::unique_ptr<TForm> FForm;
    TCountingPanel* FPanel = nullptr;
};

TEST_F(MyPanelFactors, NewPanelIsUnsheared)
{
    EXPECT_EQ(FPanel->XAddValue(), 0.0f);
    EXPECT_EQ(FPanel->YAddValue(), 0.0f);
}

enum class Axis {
    X,
    Y
};

void Write(TMyPanel& panel, Axis axis, float value)
{
    axis == Axis::X ? panel.SetXAddValue(value) : panel.SetYAddValue(value);
}

struct WriteCase {
    const char* name;
    bool withParent;
    Axis axis;
    // Writing the same value twice shows that the repeat is ignored: 0.75, 0.75 goes from 0 to
    // 0.75 with one request, while 0.75, -3 makes two.
    float first, second;  // two writes in a row
    float expectX, expectY;  // what the properties read afterwards
    int expectRequests;
};

constexpr WriteCase kWrites[] = {
    {"x with a parent: stored, one request", true, Axis::X, 0.75f, 0.75f, 0.75f, 0.0f, 1},
    {"y with a parent: stored, one request", true, Axis::Y, 0.75f, 0.75f, 0.0f, 0.75f, 1},
    {"two different values: two requests", true, Axis::X, 0.75f, -3.0f, -3.0f, 0.0f, 2},
    {"writing the stored 0.0: nothing", true, Axis::X, 0.0f, 0.0f, 0.0f, 0.0f, 0},
    {"-0.0 equals the stored 0.0: nothing", true, Axis::Y, -0.0f, -0.0f, 0.0f, 0.0f, 0},
    {"values one float step apart are different", true, Axis::X, 0.01f, std::nextafter(0.01f, 1.0f),
        std::nextafter(0.01f, 1.0f), 0.0f, 2},
    {"x without a parent: nothing", false, Axis::X, 0.75f, 0.75f, 0.0f, 0.0f, 0},
    {"y without a parent: nothing", false, Axis::Y, 0.75f, 1.5f, 0.0f, 0.0f, 0},
};

TEST_F(MyPanelFactors, WritesFollowTheParentAndExactComparisonRules)
{
    for (const auto& c : kWrites) {
        SCOPED_TRACE(c.name);
        TearDown();
        // Run again for each case, so that no factor or count carries over: assigning FForm
        // destroys the previous form, and FPanel then points to the new panel.
        SetUp();
        if (c.withParent)
            Adopt();
        Write(*FPanel, c.axis, c.first);
        Write(*FPanel, c.axis, c.second);
        // Compared with ==, which takes -0.0 and 0.0 as equal; for the -0.0 case it is the request
        // count of 0 that shows the write was ignored.
        EXPECT_EQ(FPanel->XAddValue(), c.expectX);
        EXPECT_EQ(FPanel->YAddValue(), c.expectY);
        EXPECT_EQ(FPanel->Requests, c.expectRequests);
    }
}

TEST_F(MyPanelFactors, XAndYAreIndependent)
{
    Adopt();
    FPanel->SetXAddValue(1.25f);
    FPanel->SetYAddValue(-0.5f);
    FPanel->SetXAddValue(2.0f);
    EXPECT_EQ(FPanel->XAddValue(), 2.0f);
    EXPECT_EQ(FPanel->YAddValue(), -0.5f);
    // One for each write, as each differs from its own axis's stored value: x 0 to 1.25, y 0 to
    // -0.5, x 1.25 to 2.
    EXPECT_EQ(FPanel->Requests, 3);
}

}  // namespace
