// The main window on the Qt toolkit: every value of its layout (the table in
// main_window_layout.h), the labels measured and drawn in the toolkit's fonts; and what a screen
// reader reads of it through Qt's accessibility interfaces: the window, the labelled sliders
// with their factors, the described picture.

#include <main_window_layout.h>

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QString>
#include <QTest>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form1_fixture.h"

namespace {

using vcl::test::AccessibleOf;
using vcl::test::Settle;
using vcl::test::WidgetOf;

QString Q(const UnicodeString& text) { return QString::fromStdU16String(text); }

// The one interface related to the control's under the relation, or null.
QAccessibleInterface* RelatedOne(const TControl& control, QAccessible::Relation relation)
{
    auto related = AccessibleOf(control).relations(relation);
    return related.size() == 1 ? related.front().first : nullptr;
}

// A description up to its last sentence, which says what became of the word: that depends on
// the fonts installed (the panel's own tests pin them).
std::string BeforeTheWord(const TControl& control)
{
    std::string description = AccessibleOf(control).text(QAccessible::Description).toStdString();
    return description.substr(0, description.rfind(". ") + 1);
}

// The real window's value of a layout property, spelt as the layout writes it. Event rows have
// no reader: a bound handler has no name to read back, so they are checked by what the handlers
// do (FormCreate's panel and the sliders' factors, below).
using Reader = std::function<std::string(TControl&)>;

template<class T>
std::string Named(T value, std::initializer_list<std::pair<T, const char*>> names)
{
    for (const auto& [member, name] : names)
        if (member == value)
            return name;
    return "unnamed value " + std::to_string(int(value));
}

template<class S, class T>
std::string Members(S set, std::initializer_list<std::pair<T, const char*>> names)
{
    std::string text;
    for (const auto& [member, name] : names)
        if (set.Contains(member))
            text.append(text.empty() ? "" : ", ").append(name);
    return "[" + text + "]";
}

std::string Quoted(const UnicodeString& text) { return '"' + Q(text).toStdString() + '"'; }
std::string Boolean(bool value) { return value ? "True" : "False"; }
TForm& AsForm(TControl& control) { return dynamic_cast<TForm&>(control); }

const std::map<std::string, Reader> kReaders = {
    {"Left", [](TControl& c) { return std::to_string(c.Left()); }},
    {"Top", [](TControl& c) { return std::to_string(c.Top()); }},
    {"Width", [](TControl& c) { return std::to_string(c.Width()); }},
    {"Height", [](TControl& c) { return std::to_string(c.Height()); }},
    {"Caption", [](TControl& c) { return Quoted(c.Caption()); }},
    {"TabOrder", [](TControl& c) { return std::to_string(dynamic_cast<TWinControl&>(c).TabOrder()); }},
    {"ClientWidth", [](TControl& c) { return std::to_string(AsForm(c).ClientWidth()); }},
    {"ClientHeight", [](TControl& c) { return std::to_string(AsForm(c).ClientHeight()); }},
    {"BorderIcons",
        [](TControl& c) {
            return Members(AsForm(c).BorderIcons(),
                {std::pair {biSystemMenu, "biSystemMenu"}, {biMinimize, "biMinimize"}, {biMaximize, "biMaximize"},
                    {biHelp, "biHelp"}});
        }},
    {"Color",
        [](TControl& c) {
            return Named(AsForm(c).Color(), {std::pair {clBtnFace, "clBtnFace"}});
        }},
    {"Font.Charset",
        [](TControl& c) {
            return Named(c.Font()->Charset(), {std::pair {SHIFTJIS_CHARSET, "SHIFTJIS_CHARSET"}});
        }},
    {"Font.Color",
        [](TControl& c) {
            return Named(c.Font()->Color(), {std::pair {clWindowText, "clWindowText"}});
        }},
    {"Font.Height", [](TControl& c) { return std::to_string(c.Font()->Height()); }},
    {"Font.Name", [](TControl& c) { return Quoted(c.Font()->Name()); }},
    {"Font.Style",
        [](TControl& c) {
            return Members(c.Font()->Style(),
                {std::pair {fsBold, "fsBold"}, {fsItalic, "fsItalic"}, {fsUnderline, "fsUnderline"},
                    {fsStrikeOut, "fsStrikeOut"}});
        }},
    {"OldCreateOrder", [](TControl& c) { return Boolean(AsForm(c).OldCreateOrder()); }},
    {"Position",
        [](TControl& c) {
            return Named(AsForm(c).Position(), {std::pair {poMainFormCenter, "poMainFormCenter"}});
        }},
    {"Scaled", [](TControl& c) { return Boolean(AsForm(c).Scaled()); }},
    {"PixelsPerInch", [](TControl& c) { return std::to_string(AsForm(c).PixelsPerInch()); }},
    {"TextHeight", [](TControl& c) { return std::to_string(AsForm(c).TextHeight()); }},
};

// Made as the program makes it (the layout, then FormCreate) and not yet shown, so that the
// window stands where the layout puts it before poMainFormCenter moves it.
TEST(Form1Layout, TheCreatedWindowHoldsEveryValueOfItsLayout)
{
    TForm1* form = nullptr;
    ASSERT_TRUE(Application->CreateForm(&form));
    std::unique_ptr<TForm1> owner(form);
    std::vector<TControl*> children;
    for (const shear::test::LayoutRow& row : shear::test::kMainWindowLayout) {
        SCOPED_TRACE(std::string(row.object) + "." + row.property);
        TControl* control = form;
        if (row.object != std::string_view(shear::test::kMainWindowLayout[0].object)) {
            control = nullptr;
            for (int i = 0; i < form->ControlCount(); ++i)
                if (form->Controls(i)->Name() == vcl::FromUtf8(row.object))
                    control = form->Controls(i);
            ASSERT_NE(control, nullptr);
            if (children.empty() || children.back() != control)
                children.push_back(control);
        }
        EXPECT_EQ(control->Name(), vcl::FromUtf8(row.object));
        const auto reader = kReaders.find(row.property);
        if (reader == kReaders.end()) {
            EXPECT_TRUE(std::string_view(row.property).starts_with("On")) << "no reader for this property";
            continue;
        }
        EXPECT_EQ(reader->second(*control), row.created ? row.created : row.written);
    }
    // The layout's objects are the form's first children, in the layout's order; FormCreate's
    // panel comes after them.
    ASSERT_EQ(form->ControlCount(), int(children.size()) + 1);
    for (std::size_t i = 0; i < children.size(); ++i)
        EXPECT_EQ(form->Controls(int(i)), children[i]);
    EXPECT_EQ(form->Controls(int(children.size())), shear::bench::FindPanel(*form));
}

// Each character of both captions is drawn with a glyph of its own, in the face the toolkit's
// font fallback takes for it from the label's font: no missing-glyph box (glyph 0).
TEST_F(Form1Test, TheLabelsDrawEveryCharacterOfTheirCaptionsWithARealGlyph)
{
    for (const TLabel* label : {Form1->Label1, Form1->Label2}) {
        auto& widget = static_cast<QLabel&>(WidgetOf(*label));
        SCOPED_TRACE(widget.text().toStdString());
        QTextLayout layout(widget.text(), widget.font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        qsizetype glyphs = 0;
        for (const QGlyphRun& run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes())
                EXPECT_NE(glyph, 0u) << "a missing glyph in the face " << run.rawFont().familyName().toStdString();
            glyphs += run.glyphIndexes().size();
        }
        EXPECT_EQ(glyphs, widget.text().size()) << "one glyph for each character";
    }
}

TEST_F(Form1Test, AScreenReaderSeesTheWindowTheLabelledSlidersAndADescribedPicture)
{
    QAccessibleInterface& window = AccessibleOf(*Form1);
    EXPECT_EQ(window.role(), QAccessible::Window);
    EXPECT_EQ(window.text(QAccessible::Name), Q(u"GDI+  TGPMatrix  平行四辺形の描画領域"));
    // Its one client area holds the two labels, the two sliders and the picture.
    ASSERT_EQ(window.childCount(), 1);
    EXPECT_EQ(window.child(0)->childCount(), 5);

    for (auto [slider, label] : {std::pair {Form1->TrackBar1, Form1->Label1}, {Form1->TrackBar2, Form1->Label2}}) {
        SCOPED_TRACE(Q(label->Caption()).toStdString());
        QAccessibleInterface& accessible = AccessibleOf(*slider);
        EXPECT_EQ(accessible.role(), QAccessible::Slider);
        EXPECT_EQ(accessible.text(QAccessible::Name), Q(label->Caption()));
        EXPECT_EQ(AccessibleOf(*label).role(), QAccessible::StaticText);
        EXPECT_EQ(RelatedOne(*slider, QAccessible::Label), &AccessibleOf(*label));
        EXPECT_EQ(RelatedOne(*label, QAccessible::Labelled), &accessible);
        QAccessibleValueInterface* value = accessible.valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toDouble(), 0.0);
        EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -3.0);
        EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 3.0);
        EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.01);
    }

    QAccessibleInterface& picture = AccessibleOf(*FPanel);
    EXPECT_EQ(picture.role(), QAccessible::Graphic);
    EXPECT_EQ(picture.text(QAccessible::Name), Q(u"parallelogram drawing area"));
    EXPECT_EQ(BeforeTheWord(*FPanel),
        "x becomes x plus 0.00 times y, and y becomes y plus 0.00 times x. The top left corner stays at the centre, "
        "the top right corner lands 130 right, the bottom right corner 130 right and 100 down, and the bottom left "
        "corner 100 down.");
}

TEST_F(Form1Test, AScreenReaderReadsTheFactorsAsTheyChangeAndSetsThem)
{
    Settle();
    ASSERT_TRUE(Form1->TrackBar1->Focused());
    for (int i = 0; i < 75; ++i)
        QTest::keyClick(&WidgetOf(*Form1->TrackBar1), Qt::Key_Right);
    EXPECT_DOUBLE_EQ(AccessibleOf(*Form1->TrackBar1).valueInterface()->currentValue().toDouble(), 0.75);
    EXPECT_EQ(BeforeTheWord(*FPanel),
        "x becomes x plus 0.75 times y, and y becomes y plus 0.00 times x. The top left corner stays at the centre, "
        "the top right corner lands 130 right, the bottom right corner 205 right and 100 down, and the bottom left "
        "corner 75 right and 100 down.");

    // Tab still moves on to the second slider; a value set there through the interface runs
    // the program's handler as a key press would.
    QTest::keyClick(&WidgetOf(*Form1->TrackBar1), Qt::Key_Tab);
    EXPECT_TRUE(Form1->TrackBar2->Focused());
    AccessibleOf(*Form1->TrackBar2).valueInterface()->setCurrentValue(-0.5);
    EXPECT_EQ(Form1->TrackBar2->Position(), -50);
    EXPECT_EQ(FPanel->YAddValue(), -0.5f);

    // What the screen reader is given of the picture follows once the changes settle: the
    // panel's description in full, and each slider's summary in a few words (the language
    // pinned to English by the test's environment).
    vcl::test::SettleDescriptions();
    EXPECT_EQ(BeforeTheWord(*FPanel),
        "x becomes x plus 0.75 times y, and y becomes y minus 0.50 times x. The top left corner stays at the centre, "
        "the top right corner lands 130 right and 65 up, the bottom right corner 205 right and 35 down, and the "
        "bottom left corner 75 right and 100 down.");
    for (TTrackBar* slider : {Form1->TrackBar1, Form1->TrackBar2})
        EXPECT_EQ(BeforeTheWord(*slider), "Sheared 0.75 across, minus 0.50 down. Leans right, slopes up.");
}

}  // namespace
