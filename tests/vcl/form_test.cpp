// A form's window: caption, client size, caption bar boxes, placement, fonts and focus.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QTest>

#include "label.h"
#include "panel.h"
#include "seam/control_peer.h"
#include "track_bar.h"
#include "widget_test_support.h"

namespace {

using vcl::test::Settle;
using vcl::test::WidgetOf;

// Sets properties on forms, labels and track bars and checks them against the Qt widgets that show
// them, and also the other way round, changing the window and reading the form. Tests that depend
// on a real window show it first, because its frame and its focus exist only then. Changes made
// through Qt are followed by a call to Settle before the form is read. One group skips the window
// and hands geometry straight to the form's peer events, so that its numbers do not depend on any
// frame.
const UnicodeString kShearCaption = u"GDI+  TGPMatrix  平行四辺形の描画領域";

TEST(Form, ShowsItsCaptionAndClientSizeWithOnlyTheCloseBox)
{
    TForm form(nullptr);
    form.SetCaption(kShearCaption);
    form.SetClientWidth(354);
    form.SetClientHeight(326);
    form.SetBorderIcons(TBorderIcons() << biSystemMenu);
    vcl::test::ShowAndExpose(form);

    QWidget& window = WidgetOf(form);
    EXPECT_TRUE(window.isWindow());
    // The caption goes to Qt as UTF-16 units with an explicit length, so the Japanese part is
    // compared unit for unit.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf16(kShearCaption.data(), qsizetype(kShearCaption.size())));
    // QWidget::size leaves the frame out, so it is the client size that must match.
    EXPECT_EQ(window.size(), QSize(354, 326));
    EXPECT_EQ(form.ClientWidth(), 354);
    EXPECT_EQ(form.ClientHeight(), 326);

    Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::Window));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // QWidget::setWindowFlags hides a widget, so a backend that changes the flags has to see that
    // the window ends up shown.
    EXPECT_TRUE(window.isVisible()) << "new flags must not leave the window hidden";
    // It can be resized: nothing fixes its size.
    EXPECT_EQ(window.minimumSize(), QSize(0, 0));
    // QWIDGETSIZE_MAX is Qt's default maximum, meaning no limit. A fixed size would have changed
    // both bounds.
    EXPECT_EQ(window.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

TEST(Form, BorderIconsChooseTheCaptionBarBoxes)
{
    TForm form(nullptr);
    // This is a copy of the flags, which is why they are read again after SetBorderIcons.
    Qt::WindowFlags flags = WidgetOf(form).windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << "the default has all three boxes";
    EXPECT_TRUE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    form.SetBorderIcons(TBorderIcons());
    flags = WidgetOf(form).windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint)) << "no system menu, no boxes at all";
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
}

struct CentringCase {
    const char* name;
    // The client size; the frame comes on top and is measured once the window is shown.
    int width, height;
};

// The odd size tests the integer halving: without a frame, on a screen 1280 wide, (1280 - 301) / 2
// gives 489. The largest would give (1280 - 5000) / 2 = -1860, which has to be held at the
// desktop's left edge.
const CentringCase kCentringCases[] = {
    {"the shear window", 354, 326},
    {"an odd size", 301, 199},
    {"wider and taller than the screen: not above the top left", 5000, 4000},
};

TEST(Form, CentresOnTheScreenWhenFirstShownForMainFormCenter)
{
    // Centring is worked out on the primary screen, but the limit at the top left is that of the
    // whole virtual desktop, which can reach beyond that screen.
    QRect screen = QGuiApplication::primaryScreen()->geometry();
    QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    for (const CentringCase& c : kCentringCases) {
        SCOPED_TRACE(c.name);
        TForm form(nullptr);
        // A place that centring must override; the size is replaced by the two client sizes that
        // follow.
        form.SetBounds(383, 169, 100, 100);
        form.SetClientWidth(c.width);
        form.SetClientHeight(c.height);
        form.SetPosition(poMainFormCenter);
        vcl::test::ShowAndExpose(form);
        // The window's own size, frame included.
        QRect frame = WidgetOf(form).frameGeometry();
        EXPECT_EQ(WidgetOf(form).size(), QSize(c.width, c.height)) << "the client area keeps its size";
        // Width and Height include the frame, unlike ClientWidth and ClientHeight.
        EXPECT_EQ(form.Width(), frame.width());
        EXPECT_EQ(form.Height(), frame.height());
        int left = std::max(desktop.left(), screen.left() + (screen.width() - frame.width()) / 2);
        int top = std::max(desktop.top(), screen.top() + (screen.height() - frame.height()) / 2);
        EXPECT_EQ(frame.topLeft(), QPoint(left, top));
        EXPECT_EQ(form.Left(), left);
        EXPECT_EQ(form.Top(), top);
    }
}

TEST(Form, KeepsItsDesignedPlaceAndFollowsTheWindowSystem)
{
    TForm form(nullptr);
    form.SetBounds(40, 30, 200, 100);
    vcl::test::ShowAndExpose(form);
    EXPECT_EQ(WidgetOf(form).frameGeometry().topLeft(), QPoint(40, 30)) << "Left and Top place the frame";
    // Before the window existed its frame was unknown, so the size given was the client's.
    EXPECT_EQ(WidgetOf(form).size(), QSize(200, 100));
    // In Qt, move places the frame while resize sets the size without it. Hence Left and Top are
    // compared with the first call and the client size with the second.
    WidgetOf(form).move(60, 70);
    WidgetOf(form).resize(250, 120);
    Settle();
    EXPECT_EQ(form.Left(), 60);
    EXPECT_EQ(form.Top(), 70);
    EXPECT_EQ(form.ClientWidth(), 250);
    EXPECT_EQ(form.ClientHeight(), 120);
    EXPECT_EQ(form.Width(), WidgetOf(form).frameGeometry().width());
}

// Counts how often the client area's new size is passed on to the anchored children.
class TClientSizeCountingForm : public TForm {
public:
    using TForm::TForm;
    int ClientSizeChanges = 0;

protected:
    // Counts the call and then hands it to the base class, so that the form goes on behaving as an
    // ordinary one.
    void ClientSizeChanged() override
    {
        ++ClientSizeChanges;
        TForm::ClientSizeChanged();
    }
};

struct WindowGeometryCase {
    const char* name;
    int frameLeft, frameTop, frameWidth, frameHeight, clientWidth, clientHeight;
    int childWidth, childHeight;  // of a child anchored on all sides, 10, 20 from the top left
    // How many times ClientSizeChanged must run for the one report.
    int clientSizeChanges;
};

// Each row starts from a 300 by 200 client area and a 100 by 50 child. Growing to 400 by 250 adds
// 100 and 50, giving 200 by 100. In the second row the frame takes 10 and 30 from the client area,
// so the child becomes 90 by 20 though the outer size is unchanged.
const WindowGeometryCase kWindowGeometryCases[] = {
    {"a resize: the children follow, told once", 0, 0, 400, 250, 400, 250, 200, 100, 1},
    {"a frame around the same outer size: the client shrinks", 0, 0, 300, 200, 290, 170, 90, 20, 1},
    {"a move: nothing to tell", 50, 60, 300, 200, 300, 200, 100, 50, 0},
};

// What the window reports, raised as its peer raises it.
void ReportGeometry(TForm& form, TRect frame, TSize client) { form.Peer()->Events()->PeerGeometryChanged(frame, client); }

TEST(Form, TheWindowSystemsGeometryReachesAnchoredChildrenOnce)
{
    for (const WindowGeometryCase& c : kWindowGeometryCases) {
        SCOPED_TRACE(c.name);
        TClientSizeCountingForm form(nullptr);
        // Gives the form a known client size before the child is anchored, as the expected child
        // sizes are differences from it.
        ReportGeometry(form, Bounds(0, 0, 300, 200), {300, 200});
        auto* child = new TPanel(&form);
        child->SetParent(&form);
        child->SetBounds(10, 20, 100, 50);
        child->SetAnchors(TAnchors() << akLeft << akTop << akRight << akBottom);
        // Drops whatever the set-up counted, leaving just the report under test.
        form.ClientSizeChanges = 0;
        ReportGeometry(form, Bounds(c.frameLeft, c.frameTop, c.frameWidth, c.frameHeight), {c.clientWidth, c.clientHeight});
        EXPECT_EQ(form.ClientWidth(), c.clientWidth);
        EXPECT_EQ(form.ClientHeight(), c.clientHeight);
        EXPECT_EQ(child->Width(), c.childWidth);
        EXPECT_EQ(child->Height(), c.childHeight);
        // Width and height change together in the first two rows, yet that must count as one
        // change, not one per direction.
        EXPECT_EQ(form.ClientSizeChanges, c.clientSizeChanges);
    }
}

TEST(Form, AClosedFormIsHidden)
{
    TForm form(nullptr);
    vcl::test::ShowAndExpose(form);
    // Closing comes from the Qt side here, and the form has to learn of it. The form object itself
    // lives on, so it can still be asked whether it is visible.
    WidgetOf(form).close();
    Settle();
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(WidgetOf(form).isVisible());
}

// The shear window's font: a Japanese face the machine lacks, with its character set.
void UseJapaneseFormFont(TForm& form)
{
    form.Font()->SetCharset(SHIFTJIS_CHARSET);
    form.Font()->SetColor(clWindowText);
    // A negative height gives the character height in pixels, so the face shown must be 12 pixels
    // high.
    form.Font()->SetHeight(-12);
    form.Font()->SetName(u"ＭＳ Ｐゴシック");
}

struct ThemeColour {
    TColor color;
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

TEST(Colors, SystemColoursComeFromTheToolkitsPaletteAndPlainOnesAsWritten)
{
    const ThemeColour themed[] = {
        {clBtnFace, QPalette::Active, QPalette::Window},
        {clWindowText, QPalette::Active, QPalette::WindowText},
        {clWindow, QPalette::Active, QPalette::Base},
        {clHighlight, QPalette::Active, QPalette::Highlight},
        {clBtnShadow, QPalette::Active, QPalette::Dark},
        {clBtnHighlight, QPalette::Active, QPalette::Light},
        {clGrayText, QPalette::Disabled, QPalette::WindowText},
    };
    for (const ThemeColour& theme : themed) {
        // The colour group matters for clGrayText, which is taken from the disabled palette and
        // not the active one.
        QColor expected = QApplication::palette().color(theme.group, theme.role);
        COLORREF rgb = ColorToRGB(theme.color);
        // A COLORREF keeps red in its lowest byte and QRgb keeps blue there, so the colour is
        // taken apart and rebuilt before the comparison.
        EXPECT_EQ(qRgb(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)), expected.rgb()) << std::hex << theme.color;
    }
    EXPECT_EQ(ColorToRGB(clWhite), RGB(255, 255, 255));
    EXPECT_EQ(ColorToRGB(TColor(0x804000)), RGB(0x00, 0x40, 0x80)) << "0x00BBGGRR";
}

// The form's font is set after the label has its parent, so the label must pick up a later change.
// Its Font keeps the name that was asked for, while the widget shows the substitute face.
TEST(Label, DrawsInTheFormsFontWithAJapaneseFaceForShiftJis)
{
    TForm form(nullptr);
    auto* label = new TLabel(&form);
    label->SetParent(&form);
    UseJapaneseFormFont(form);
    label->SetCaption(u"X 成分追加倍率");

    EXPECT_TRUE(label->ParentFont());
    EXPECT_EQ(label->Font()->Name(), u"ＭＳ Ｐゴシック");
    auto& shown = static_cast<QLabel&>(WidgetOf(*label));
    EXPECT_EQ(shown.text(), QString::fromUtf16(u"X 成分追加倍率"));
    // QFontInfo tells which font is really used; the QFont alone would just repeat the request.
    QFontInfo face(shown.font());
    EXPECT_EQ(face.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(face.pixelSize(), 12);
    EXPECT_EQ(shown.palette().color(QPalette::WindowText),
        QColor(ColorToRGB(clWindowText) & 0xFF, (ColorToRGB(clWindowText) >> 8) & 0xFF,
            (ColorToRGB(clWindowText) >> 16) & 0xFF));
    // AutoSize: the label takes its text's size in that face.
    QFontMetrics metrics(shown.font());
    EXPECT_EQ(label->Width(), metrics.horizontalAdvance(shown.text()));
    EXPECT_EQ(label->Height(), metrics.height());

    // A font of its own ends the label's following of the form.
    label->Font()->SetHeight(-20);
    EXPECT_FALSE(label->ParentFont());
    form.Font()->SetHeight(-9);
    // The form's change to -9 must not reach a label that has its own font.
    EXPECT_EQ(label->Font()->Height(), -20);
}

TEST(Label, ShowsItsCaptionAsTextNotMarkup)
{
    TLabel label(nullptr);
    label.SetCaption(u"<b>a & b</b>");
    // With Qt's default, AutoText, this caption would be taken for rich text and shown in bold
    // without its tags.
    EXPECT_EQ(static_cast<QLabel&>(WidgetOf(label)).textFormat(), Qt::PlainText);
}

TEST(Focus, TheFirstTabStopTakesTheFocusAndTabFollowsTabOrder)
{
    TForm form(nullptr);
    auto* first = new TTrackBar(&form);
    auto* second = new TTrackBar(&form);
    first->SetParent(&form);
    second->SetParent(&form);
    first->SetBounds(0, 0, 100, 26);
    second->SetBounds(0, 30, 100, 26);
    EXPECT_EQ(first->TabOrder(), 0);
    EXPECT_EQ(second->TabOrder(), 1);
    // Moving the second track bar to 0 pushes the first to 1, so tab order and order of creation
    // now differ and the checks below can tell which one decides the focus.
    second->SetTabOrder(0);
    EXPECT_EQ(first->TabOrder(), 1);

    vcl::test::ShowAndExpose(form);
    QWidget& window = WidgetOf(form);
    // Widgets get the keyboard focus only in an active window. Activation takes effect later,
    // through events, so the checks that follow keep trying for a while.
    window.activateWindow();
    QTRY_VERIFY(second->Focused());
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY(first->Focused());
}

}  // namespace
