// What a screen reader reads of the controls, through Qt's accessibility interfaces: roles,
// names taken from the labels before the controls, label relations both ways, a trackbar's
// value scaled by its divisor and set through the interface, a picture's description following
// its repaint requests once they settle, a slider speaking the picture's summary. (Qt's offscreen platform sends no accessibility events at all, so the
// announcements are counted over the real accessibility bus, in the end-to-end test.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <memory>

#include "custom_control.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"
#include "widget_test_support.h"

namespace {

using vcl::test::AccessibleOf;
using vcl::test::Settle;
using vcl::test::WidgetOf;

QString Q(const UnicodeString& text) { return QString::fromUtf16(text.data(), qsizetype(text.size())); }

QString NameOf(const TControl& control) { return AccessibleOf(control).text(QAccessible::Name); }

// The controls the control's interface names under the relation, as their widgets.
QList<QObject*> Related(const TControl& control, QAccessible::Relation relation)
{
    QList<QObject*> objects;
    for (const auto& [other, kind] : AccessibleOf(control).relations(relation))
        objects.append(other->object());
    return objects;
}

QList<QObject*> Widgets(std::initializer_list<const TControl*> controls)
{
    QList<QObject*> widgets;
    for (const TControl* control : controls)
        widgets.append(&WidgetOf(*control));
    return widgets;
}

// A form with a slider where the window's first slider stands, and whatever the test adds.
class AccessibleForm : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = vcl::test::ShowForm(354, 326);
        FSlider = Add<TTrackBar>(98, 8, 251, 26);
    }
    template<class T>
    T* Add(int left, int top, int width, int height)
    {
        auto* control = new T(FForm.get());
        control->SetParent(FForm.get());
        control->SetBounds(left, top, width, height);
        return control;
    }
    TLabel* AddLabel(int left, int top, const char16_t* caption)
    {
        auto* label = Add<TLabel>(left, top, 0, 0);
        label->SetCaption(caption);
        return label;
    }

    std::unique_ptr<TForm> FForm;
    TTrackBar* FSlider = nullptr;
};

TEST_F(AccessibleForm, RolesOfTheControls)
{
    TLabel* label = AddLabel(10, 80, u"Label");
    auto* panel = Add<TPanel>(5, 100, 100, 100);
    EXPECT_EQ(AccessibleOf(*FForm).role(), QAccessible::Window);
    EXPECT_EQ(AccessibleOf(*label).role(), QAccessible::StaticText);
    EXPECT_EQ(AccessibleOf(*FSlider).role(), QAccessible::Slider);
    EXPECT_EQ(AccessibleOf(*panel).role(), QAccessible::Client);
}

// As a Windows window holds its client: one client area, unnamed, that holds the controls and
// fills the window as it is resized (a control beyond it would be cut off).
TEST_F(AccessibleForm, FormHoldsItsControlsInOneClientAreaThatFillsIt)
{
    AddLabel(10, 80, u"Label");
    QAccessibleInterface& form = AccessibleOf(*FForm);
    ASSERT_EQ(form.childCount(), 1);
    QAccessibleInterface* clientArea = form.child(0);
    EXPECT_EQ(clientArea->role(), QAccessible::Client);
    EXPECT_EQ(clientArea->text(QAccessible::Name), QString());
    EXPECT_EQ(clientArea->childCount(), 2);
    EXPECT_EQ(AccessibleOf(*FSlider).parent(), clientArea);

    vcl::test::ResizeByUser(*FForm, 600, 500);
    EXPECT_EQ(clientArea->rect(), form.rect());
    EXPECT_EQ(clientArea->rect().size(), QSize(600, 500));
}

TEST_F(AccessibleForm, FormIsNamedByItsCaption)
{
    FForm->SetCaption(u"GDI+  TGPMatrix  平行四辺形の描画領域");
    EXPECT_EQ(NameOf(*FForm), Q(u"GDI+  TGPMatrix  平行四辺形の描画領域"));
}

// Where a label stands against the slider at (98, 8, 251, 26), and whether it names it.
struct RowCase {
    const char* name;
    int left, top;
    bool visible;
    bool names;
};
constexpr RowCase kRowCases[] = {
    {"left, on the slider's row: names it", 10, 16, true, true},
    {"left, sharing only the slider's top row: names it", 10, -3, true, true},
    {"left, on the row below: does not", 10, 42, true, false},
    {"left, just below the slider's last row: does not", 10, 34, true, false},
    {"right of the slider, on its row: does not", 352, 16, true, false},
    {"left on its row but hidden: does not", 10, 16, false, false},
};

TEST_F(AccessibleForm, LabelBeforeAControlOnItsRowNamesIt)
{
    for (const RowCase& c : kRowCases) {
        SCOPED_TRACE(c.name);
        TLabel* label = AddLabel(c.left, c.top, u"X 成分追加倍率");
        label->SetVisible(c.visible);
        Settle();
        if (c.names) {
            EXPECT_EQ(NameOf(*FSlider), Q(u"X 成分追加倍率"));
            EXPECT_EQ(Related(*FSlider, QAccessible::Label), Widgets({label}));
            EXPECT_EQ(Related(*label, QAccessible::Labelled), Widgets({FSlider}));
        } else {
            EXPECT_EQ(NameOf(*FSlider), QString());
            EXPECT_TRUE(Related(*FSlider, QAccessible::Label).isEmpty());
            EXPECT_TRUE(Related(*label, QAccessible::Labelled).isEmpty());
        }
        delete label;
    }
}

TEST_F(AccessibleForm, OnlyTheNearestControlBeforeItNamesIt)
{
    TLabel* far = AddLabel(0, 16, u"Far");
    TLabel* near = AddLabel(50, 16, u"Near");
    EXPECT_EQ(NameOf(*FSlider), QStringLiteral("Near"));
    EXPECT_TRUE(Related(*far, QAccessible::Labelled).isEmpty());

    // A control between the label and the slider stands before the slider itself: the label
    // names that one, and the slider stays unnamed.
    auto* between = Add<TTrackBar>(70, 8, 20, 26);
    EXPECT_EQ(NameOf(*FSlider), QString());
    EXPECT_EQ(NameOf(*between), QStringLiteral("Near"));
    EXPECT_EQ(Related(*near, QAccessible::Labelled), Widgets({between}));
}

TEST_F(AccessibleForm, NameFollowsTheLabelAsItChangesMovesAndGoes)
{
    TLabel* label = AddLabel(10, 16, u"X 成分追加倍率");
    EXPECT_EQ(NameOf(*FSlider), Q(u"X 成分追加倍率"));
    label->SetCaption(u"Y 成分追加倍率");
    EXPECT_EQ(NameOf(*FSlider), Q(u"Y 成分追加倍率"));

    FSlider->SetTop(60);
    EXPECT_EQ(NameOf(*FSlider), QString());
    FSlider->SetTop(8);
    EXPECT_EQ(NameOf(*FSlider), Q(u"Y 成分追加倍率"));

    delete label;
    EXPECT_EQ(NameOf(*FSlider), QString());
    EXPECT_TRUE(Related(*FSlider, QAccessible::Label).isEmpty());
}

TEST_F(AccessibleForm, FocusControlNamesWhereverTheLabelStands)
{
    TLabel* before = AddLabel(10, 16, u"Before");
    TLabel* elsewhere = AddLabel(10, 200, u"Elsewhere");
    elsewhere->SetFocusControl(FSlider);
    EXPECT_EQ(NameOf(*FSlider), QStringLiteral("Elsewhere"));
    EXPECT_EQ(Related(*FSlider, QAccessible::Label), Widgets({elsewhere}));
    EXPECT_TRUE(Related(*before, QAccessible::Labelled).isEmpty());

    elsewhere->SetCaption(u"Renamed");
    EXPECT_EQ(NameOf(*FSlider), QStringLiteral("Renamed"));

    elsewhere->SetFocusControl(nullptr);
    EXPECT_EQ(NameOf(*FSlider), QStringLiteral("Before"));
    EXPECT_EQ(Related(*before, QAccessible::Labelled), Widgets({FSlider}));
}

TEST_F(AccessibleForm, NameOfItsOwnIsKeptAndComponentNamesAreNotRead)
{
    AddLabel(10, 116, u"Label");
    auto* panel = Add<TPanel>(98, 108, 100, 26);
    panel->SetCaption(u"Own caption");
    EXPECT_EQ(NameOf(*panel), QStringLiteral("Own caption"));
    EXPECT_TRUE(Related(*panel, QAccessible::Label).isEmpty());

    // A component name is the program's identifier, not something to read out.
    FSlider->SetName(u"TrackBar1");
    EXPECT_EQ(NameOf(*FSlider), QString());
}

TEST_F(AccessibleForm, TrackBarValueIsThePositionOverTheDivisor)
{
    FSlider->SetMin(-300);
    FSlider->SetMax(300);
    FSlider->SetPosition(75);
    QAccessibleValueInterface* value = AccessibleOf(*FSlider).valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toDouble(), 75.0);
    EXPECT_EQ(value->minimumValue().toDouble(), -300.0);
    EXPECT_EQ(value->maximumValue().toDouble(), 300.0);
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1.0);

    FSlider->SetAccessibleValueDivisor(100);
    EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), 0.75);
    EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -3.0);
    EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 3.0);
    EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.01);

    FSlider->SetAccessibleValueDivisor(0);
    EXPECT_EQ(FSlider->AccessibleValueDivisor(), 1);
}

// A value set through the interface, on a trackbar at 75 in -300..300 with divisor 100.
struct SetValueCase {
    const char* name;
    QVariant value;
    int position;
};
const SetValueCase kSetValueCases[] = {
    {"a factor goes to its position", 1.25, 125},
    {"between positions goes to the nearest", -0.514, -51},
    {"below the range stops at Min", -3.5, -300},
    {"above the range stops at Max", 1e300, 300},
    {"text that is a number is taken", QStringLiteral("0.5"), 50},
    {"text that is no number changes nothing", QStringLiteral("half"), 75},
    {"not a number changes nothing", std::numeric_limits<double>::quiet_NaN(), 75},
};

TEST_F(AccessibleForm, ValueSetThroughTheInterfaceMovesTheSliderAsAKeyWould)
{
    int changes = 0;
    struct Counter : TObject {
        int* count;
        void Changed(TObject*) { ++*count; }
    } counter;
    counter.count = &changes;
    FSlider->SetMin(-300);
    FSlider->SetMax(300);
    FSlider->SetAccessibleValueDivisor(100);
    FSlider->SetOnChange(TNotifyEvent(&counter, &Counter::Changed));
    QAccessibleValueInterface* value = AccessibleOf(*FSlider).valueInterface();
    ASSERT_NE(value, nullptr);
    for (const SetValueCase& c : kSetValueCases) {
        SCOPED_TRACE(c.name);
        FSlider->SetPosition(75);
        changes = 0;
        value->setCurrentValue(c.value);
        EXPECT_EQ(FSlider->Position(), c.position);
        EXPECT_EQ(changes, c.position == 75 ? 0 : 1);
    }
    FSlider->SetOnChange({});
}

TEST_F(AccessibleForm, KeysMoveTheSliderAsBeforeAndTheValueFollows)
{
    FSlider->SetMin(-300);
    FSlider->SetMax(300);
    FSlider->SetAccessibleValueDivisor(100);
    FSlider->SetFocus();
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(&WidgetOf(*FSlider), Qt::Key_Right);
    QTest::keyClick(&WidgetOf(*FSlider), Qt::Key_PageDown);
    EXPECT_EQ(FSlider->Position(), 7);
    EXPECT_DOUBLE_EQ(AccessibleOf(*FSlider).valueInterface()->currentValue().toDouble(), 0.07);
}

// A painted control whose description follows a number it shows, counting how often the
// description is worked out, and whose summary says the number for the ear.
class TCounterPicture : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
    TAccessibleRole AccessibleRole() const override { return arGraphic; }
    UnicodeString AccessibleDescription() const override
    {
        ++Described;
        return vcl::FromUtf8("shows " + std::to_string(Shown));
    }
    UnicodeString AccessibleSummary() const override { return vcl::FromUtf8("number " + std::to_string(Shown)); }
    int Shown = 0;
    mutable int Described = 0;
};

QString DescriptionOf(const TControl& control) { return AccessibleOf(control).text(QAccessible::Description); }

TEST_F(AccessibleForm, PictureDescriptionFollowsOnceItsChangesSettle)
{
    auto* picture = Add<TCounterPicture>(5, 70, 344, 251);
    EXPECT_EQ(AccessibleOf(*picture).role(), QAccessible::Graphic);
    EXPECT_EQ(DescriptionOf(*picture), QStringLiteral("shows 0"));
    // Changes that come faster than the settling time keep the description a listener has:
    // none is worked out, and the wait starts again at each.
    for (int shown = 1; shown <= 4; ++shown) {
        picture->Shown = shown;
        picture->Invalidate();
        QTest::qWait(TControl::kAccessibleSettleMilliseconds / 2);
        EXPECT_EQ(DescriptionOf(*picture), QStringLiteral("shows 0"));
    }
    EXPECT_EQ(picture->Described, 1);
    vcl::test::SettleDescriptions();
    EXPECT_EQ(DescriptionOf(*picture), QStringLiteral("shows 4"));
    EXPECT_EQ(picture->Described, 2);
}

TEST_F(AccessibleForm, PictureDescriptionIsWorkedOutOnlyWhenAsked)
{
    // No assistive technology listens here (the offscreen platform has none): repaint requests
    // and their settling work nothing out. While one listens, each settling announces a changed
    // description once; the end-to-end test (tests/e2e/accessibility_e2e.sh) counts those
    // announcements.
    ASSERT_FALSE(QAccessible::isActive());
    auto* picture = Add<TCounterPicture>(5, 70, 344, 251);
    for (int shown = 1; shown <= 100; ++shown) {
        picture->Shown = shown;
        picture->Invalidate();
    }
    vcl::test::SettleDescriptions();
    EXPECT_EQ(picture->Described, 0);
    EXPECT_EQ(DescriptionOf(*picture), QStringLiteral("shows 100"));
    EXPECT_EQ(picture->Described, 1);
}

TEST_F(AccessibleForm, SliderDescribedFromAPictureSpeaksItsSummaryOnceItSettles)
{
    auto* picture = Add<TCounterPicture>(5, 70, 344, 251);
    EXPECT_EQ(DescriptionOf(*FSlider), QString()) << "a slider describes nothing of its own";
    FSlider->SetAccessibleDescriptionFrom(picture);
    EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number 0"));
    picture->Shown = 7;
    picture->Invalidate();
    EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number 0")) << "until the picture's changes settle";
    vcl::test::SettleDescriptions();
    EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number 7"));

    // The picture goes first: the slider describes nothing again, and nothing dangles.
    delete picture;
    FSlider->Invalidate();
    vcl::test::SettleDescriptions();
    EXPECT_EQ(DescriptionOf(*FSlider), QString());
}

// How the toolkit reports a key held down on the slider: as presses and releases that it marks
// as auto-repeat (X servers), or as presses alone until the key comes up.
struct HoldCase {
    const char* name;
    bool repeatsWithReleases;
};
constexpr HoldCase kHolds[] = {
    {"auto-repeat as released and pressed again", true},
    {"auto-repeat as pressed again", false},
};

void SendKey(QWidget& widget, QEvent::Type type, bool autoRepeat)
{
    QKeyEvent key(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(&widget, &key);
}

TEST_F(AccessibleForm, SliderSpeaksThePictureOnlyOnceItsHeldKeyComesUp)
{
    auto* picture = Add<TCounterPicture>(5, 70, 344, 251);
    FSlider->SetMax(300);
    FSlider->SetAccessibleDescriptionFrom(picture);
    FSlider->SetFocus();
    QWidget& slider = WidgetOf(*FSlider);
    for (const HoldCase& c : kHolds) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number %1").arg(picture->Shown));
        SendKey(slider, QEvent::KeyPress, false);
        picture->Shown = FSlider->Position();
        picture->Invalidate();
        // The keyboard's repeat delay, longer than the settling time, before the first repeat.
        vcl::test::SettleDescriptions();
        if (c.repeatsWithReleases)
            SendKey(slider, QEvent::KeyRelease, true);
        SendKey(slider, QEvent::KeyPress, true);
        picture->Shown = FSlider->Position();
        picture->Invalidate();
        vcl::test::SettleDescriptions();
        EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number %1").arg(picture->Shown - 2)) << "mid-hold";
        SendKey(slider, QEvent::KeyRelease, false);
        EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number %1").arg(picture->Shown))
            << "at once: the last change is older than the settling time";
    }

    // The focus moves on while the key is down: its release goes elsewhere, so it counts as up.
    auto* other = Add<TTrackBar>(98, 37, 251, 26);
    SendKey(slider, QEvent::KeyPress, false);
    picture->Shown = FSlider->Position();
    picture->Invalidate();
    other->SetFocus();
    vcl::test::SettleDescriptions();
    EXPECT_EQ(DescriptionOf(*FSlider), QStringLiteral("number %1").arg(picture->Shown));
}

}  // namespace
