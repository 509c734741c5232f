// A small form built the way the program builds its window: a class that publishes its
// controls and handlers, its layout embedded in the executable, Application->CreateForm.

#include <gtest/gtest.h>

#include <QSlider>
#include <QTest>

#include "application.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"
#include "widget_test_support.h"

namespace {

using vcl::test::WidgetOf;

// Builds a form from its embedded layout and follows it from creation through drawing to a key
// press. The constructor publishes fields and handlers under the names the layout uses, CreateForm
// fills the fields and runs FormCreate, and a moved slider reaches the panel's caption through
// TrackBar1Change. The test checks geometry first, then pixels of a grabbed image, then the event
// path.
class TDemoForm : public TForm {
public:
    TLabel* Label1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TPanel* Panel1 = nullptr;

    explicit TDemoForm(TComponent* AOwner) : TForm(AOwner)
    {
        // Publishing belongs in the constructor, since the names must be known before the layout
        // is loaded; a control's field stays null until then.
        Publish("Label1", Label1);
        Publish("TrackBar1", TrackBar1);
        Publish("Panel1", Panel1);
        Publish("FormCreate", &TDemoForm::FormCreate);
        Publish("TrackBar1Change", &TDemoForm::TrackBar1Change);
    }

    void FormCreate(TObject*) { SetCaption(u"デモ: label, trackbar, panel"); }
    void TrackBar1Change(TObject*)
    {
        std::string text = "position " + std::to_string(TrackBar1->Position());
        // Copying char by char into UTF-16 works because the text is plain ASCII.
        Panel1->SetCaption(UnicodeString(text.begin(), text.end()));
    }
};
// Runs during static initialisation, before any test, because CreateForm needs the class's
// registered name to find the layout.
[[maybe_unused]] const bool TDemoFormRegistered = vcl::RegisterClassName<TDemoForm>("TDemoForm");

QRect Geometry(const TControl& control) { return WidgetOf(control).geometry(); }

TEST(DemoForm, ShowsALabelATrackBarAndAPanelWhereTheLayoutPutsThem)
{
    TDemoForm* DemoForm = nullptr;
    ASSERT_TRUE(Application->CreateForm(&DemoForm));
    ASSERT_NE(DemoForm, nullptr);
    EXPECT_EQ(Application->MainForm(), DemoForm);
    EXPECT_EQ(DemoForm->Caption(), u"デモ: label, trackbar, panel") << "OnCreate ran after loading";
    vcl::test::ShowAndExpose(*DemoForm);

    EXPECT_EQ(WidgetOf(*DemoForm).size(), QSize(320, 180));
    EXPECT_EQ(WidgetOf(*DemoForm).frameGeometry().topLeft(), QPoint(100, 80));
    EXPECT_EQ(Geometry(*DemoForm->Label1), QRect(10, 16, 83, 13)) << "sized to its text in IPA P Gothic";
    EXPECT_EQ(Geometry(*DemoForm->TrackBar1), QRect(98, 8, 211, 26));
    EXPECT_EQ(Geometry(*DemoForm->Panel1), QRect(5, 45, 310, 130));
    EXPECT_EQ(static_cast<QSlider&>(WidgetOf(*DemoForm->TrackBar1)).tickPosition(), QSlider::NoTicks);
    EXPECT_TRUE(DemoForm->TrackBar1->Focused()) << "the first tab stop has the focus";

    QImage shot = vcl::test::Grab(*DemoForm);
    vcl::test::SaveForInspection(shot, "demo_form");
    COLORREF face = ColorToRGB(clBtnFace);
    // COLORREF and QRgb order their channels differently, so the colour is taken apart and put
    // together again.
    QRgb faceOnScreen = qRgb(GetRValue(face), GetGValue(face), GetBValue(face));
    EXPECT_EQ(shot.pixel(2, 2), faceOnScreen) << "the form's own colour";
    // The panel covers x 5 to 314 and y 45 to 174, so (6, 46) and (313, 173) lie one pixel inside
    // opposite corners.
    EXPECT_EQ(shot.pixel(6, 46), qRgb(255, 255, 255)) << "the panel, white to its corner";
    EXPECT_EQ(shot.pixel(313, 173), qRgb(255, 255, 255));
    EXPECT_EQ(shot.pixel(4, 44), faceOnScreen) << "just outside the panel";
    // Counts dark pixels within the label's rectangle; each comparison adds 0 or 1.
    int labelInk = 0;
    for (int y = 16; y < 28; ++y)
        for (int x = 10; x < 93; ++x)
            labelInk += qGray(shot.pixel(x, y)) < 128;
    EXPECT_GT(labelInk, 40) << "the label's text is drawn";

    // An event end to end: a key on the slider, its handler, the panel's caption.
    QTest::keyClick(&WidgetOf(*DemoForm->TrackBar1), Qt::Key_PageDown);
    EXPECT_EQ(DemoForm->Panel1->Caption(), u"position 2");
    vcl::test::Settle();
    vcl::test::SaveForInspection(vcl::test::Grab(*DemoForm), "demo_form_after_page_down");

    // Run is not called here, so the test destroys the form itself, and the application must then
    // forget its main form.
    delete DemoForm;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
