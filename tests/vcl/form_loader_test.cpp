// Reading layout texts into forms: what a good text sets, and the message each bad one gives.

#include <gtest/gtest.h>

#include <string>

#include "form.h"
#include "label.h"
#include "layout/form_loader.h"
#include "panel.h"
#include "track_bar.h"

namespace {

// Holds the form loader to both sides of its contract: one good text is loaded into a TLoaderForm
// and its values are read back, and a table of bad texts must each give one exact message. The
// form publishes its fields and handlers under names, and through those names the loader fills the
// pointers and binds the events. The handlers just count their calls, so a test can tell a handler
// that was bound from one that was also called. The good layout, the checks on it and the bad rows
// all depend on these published names and on the declared class of each field.
class TLoaderForm : public TForm {
public:
    // The component pointers start null and nothing in this class sets them, so a pointer found
    // set after a load shows that the loader filled the field. The declared class counts too: a
    // layout that makes Label1 a TTrackBar is refused, because the field is a TLabel.
    TLabel* Label1 = nullptr;
    TTrackBar* TrackBar1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Inner = nullptr;
    // Raised by the two handlers below. They start at zero, so after a load they show whether
    // loading itself raised an event.
    int Creates = 0;
    int Changes = 0;

    // Publishing happens in the constructor because the names must be known before LoadFormLayout
    // runs on the finished form. The tests pass a null owner and so end the form's life
    // themselves.
    explicit TLoaderForm(TComponent* AOwner) : TForm(AOwner)
    {
        // The field is still null here; what is published is the field itself under its name, for
        // the loader to fill later. An object in a layout whose name has no published field is
        // refused, as the Label3 row below shows.
        Publish("Label1", Label1);
        Publish("TrackBar1", TrackBar1);
        Publish("Panel1", Panel1);
        Publish("Inner", Inner);
        // Handlers go by name as well. The good layout writes formcreate and still has to reach
        // this one, so the case of the letters must not matter.
        Publish("FormCreate", &TLoaderForm::FormCreate);
        Publish("TrackBar1Change", &TLoaderForm::TrackBar1Change);
    }
    void FormCreate(TObject*) { ++Creates; }
    void TrackBar1Change(TObject*) { ++Changes; }
};
// Registration is done by initialising this constant, which happens before the tests run. Nothing
// reads the value afterwards, hence maybe_unused.
[[maybe_unused]] const bool TLoaderFormRegistered = vcl::RegisterClassName<TLoaderForm>("TLoaderForm");

// Several lines are placed to test order as well as values. OnChange stands before Position, so a
// loader that raised events while setting properties would be caught; Label1 names TrackBar1
// before that object appears; onCreate and formcreate differ in case from the published spelling.
// Panel1 ends 5 short of the client area on the right (5 + 290 of 300) and at the bottom (60 + 135
// of 200), margins its four anchors have to keep.
constexpr const char* kGoodLayout = R"(object LoaderForm: TLoaderForm
  Left = 10
  Top = 20
  ClientWidth = 300
  ClientHeight = 200
  Caption = 'Loader '#25104
  Color = clWhite
  BorderIcons = [biSystemMenu, biMinimize]
  Position = poScreenCenter
  Scaled = False
  Font.Charset = SHIFTJIS_CHARSET
  Font.Color = $00804000
  Font.Height = -12
  Font.Name = 'IPAPGothic'
  Font.Style = [fsBold]
  onCreate = formcreate
  object Panel1: TPanel
    Left = 5
    Top = 60
    Width = 290
    Height = 135
    Anchors = [akLeft, akTop, akRight, akBottom]
    BevelOuter = bvLowered
    ParentBackground = False
    object Inner: TLabel
      Left = 3
      Top = 4
      AutoSize = False
      Width = 50
      Height = 10
      Caption = 'inside'
    end
  end
  object Label1: TLabel
    Left = 10
    Top = 16
    Caption = 'X'
    FocusControl = TrackBar1
  end
  object TrackBar1: TTrackBar
    Left = 98
    Top = 8
    Width = 251
    Height = 26
    OnChange = TrackBar1Change
    Max = 300
    Min = -300
    Position = 25
    TickStyle = tsNone
    ShowSelRange = False
    TabOrder = 0
  end
end
)";

// Reads back what kGoodLayout sets, then uses the loaded form: it moves the track bar, raises the
// create event and resizes the client area, since bindings and anchors only show when something
// happens.
TEST(FormLoader, AGoodLayoutSetsEveryValueAndBindsFieldsAndHandlers)
{
    TLoaderForm form(nullptr);
    // An empty result means the layout was accepted; otherwise it holds the message. The name
    // passed here is the one that messages quote after the word layout.
    std::optional<std::string> refusal = vcl::LoadFormLayout(form, "TLOADERFORM", kGoodLayout);
    ASSERT_FALSE(refusal) << *refusal;

    EXPECT_EQ(form.Name(), u"LoaderForm");
    EXPECT_EQ(form.Left(), 10);
    EXPECT_EQ(form.Top(), 20);
    EXPECT_EQ(form.ClientWidth(), 300);
    EXPECT_EQ(form.ClientHeight(), 200);
    // In the layout #25104 is a character code written in decimal: 25104 is 0x6210, the character
    // 成, joined to the quoted text before it.
    EXPECT_EQ(form.Caption(), u"Loader 成");
    EXPECT_EQ(form.Color(), clWhite);
    EXPECT_EQ(form.BorderIcons(), TBorderIcons() << biSystemMenu << biMinimize);
    EXPECT_EQ(form.Position(), poScreenCenter);
    EXPECT_FALSE(form.Scaled());
    EXPECT_EQ(form.Font()->Charset(), SHIFTJIS_CHARSET);
    // The $ marks a hexadecimal number, so $00804000 is the colour 0x804000.
    EXPECT_EQ(form.Font()->Color(), TColor(0x804000));
    EXPECT_EQ(form.Font()->Height(), -12);
    EXPECT_EQ(form.Font()->Name(), u"IPAPGothic");
    EXPECT_EQ(form.Font()->Style(), TFontStyles() << fsBold);

    // Components: owned by the form, shown in layout order inside their objects, in the fields.
    ASSERT_TRUE(form.Panel1 && form.Inner && form.Label1 && form.TrackBar1);
    // Inner is not counted, as it sits inside Panel1. The assertion stops the test here when the
    // count is wrong, before the indexes 0 to 2 are used.
    ASSERT_EQ(form.ControlCount(), 3);
    EXPECT_EQ(form.Controls(0), form.Panel1);
    EXPECT_EQ(form.Controls(1), form.Label1);
    EXPECT_EQ(form.Controls(2), form.TrackBar1);
    EXPECT_EQ(form.Inner->Parent(), form.Panel1);
    // Owner and parent differ for a nested object: the panel shows Inner, but the form owns it.
    EXPECT_EQ(form.Inner->Owner(), &form);
    EXPECT_EQ(form.Panel1->Name(), u"Panel1");
    EXPECT_EQ(form.Panel1->BoundsRect(), Bounds(5, 60, 290, 135));
    EXPECT_EQ(form.Panel1->Anchors(), TAnchors() << akLeft << akTop << akRight << akBottom);
    EXPECT_EQ(form.Panel1->BevelOuter(), bvLowered);
    EXPECT_FALSE(form.Panel1->ParentBackground());
    EXPECT_EQ(form.Inner->BoundsRect(), Bounds(3, 4, 50, 10)) << "AutoSize = False keeps the size";
    EXPECT_EQ(form.Label1->FocusControl(), form.TrackBar1) << "a reference to a later object";
    // The layout gives Label1 no font of its own, so it must still follow the form's.
    EXPECT_TRUE(form.Label1->ParentFont());
    EXPECT_EQ(form.TrackBar1->Min(), -300);
    EXPECT_EQ(form.TrackBar1->Max(), 300);
    EXPECT_EQ(form.TrackBar1->Position(), 25);
    EXPECT_EQ(form.TrackBar1->TickStyle(), tsNone);
    EXPECT_FALSE(form.TrackBar1->ShowSelRange());
    EXPECT_EQ(form.TrackBar1->TabOrder(), 0);

    // The handlers are bound, and loading itself raised no events, though the handler was bound
    // before the position moved.
    EXPECT_EQ(form.Changes, 0);
    // 30 differs from the loaded 25, so this is a real change and must raise OnChange once.
    form.TrackBar1->SetPosition(30);
    EXPECT_EQ(form.Changes, 1);
    // Loading binds OnCreate without raising it; the event comes from the DoCreate call that
    // follows.
    EXPECT_EQ(form.Creates, 0);
    form.DoCreate();
    EXPECT_EQ(form.Creates, 1);
    // Anchors took the loaded bounds as their origin.
    form.SetClientWidth(400);
    // The client area grew from 300 to 400, and a panel anchored left and right takes up the
    // difference: 290 + 100 = 390.
    EXPECT_EQ(form.Panel1->Width(), 390);
}

// One refused text with the whole message it must give. The name only labels the row in a failure
// report.
struct BadLayout {
    const char* name;
    // A std::string rather than a literal, because one row builds its text from a run of 100
    // letters.
    std::string text;
    std::string message;
};

// Each message names the resource, the line counted from 1, the offending text and what was
// expected instead. Rows keep to one mistake each, so the message can only be about that. Quoted
// text is cut at 80 bytes: in the long string row the opening quote and 79 letters make 80, and
// then come the three dots. A bad reference is reported at the line of the property that names it,
// even when the component it names stands further down, as in the last row.
const BadLayout kBadLayouts[] = {
    {"malformed text", "object LoaderForm: TLoaderForm\n  Left 383\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"Left 383\": expected \"=\" after a property name"},
    {"another form's class", "object Form2: TForm2\nend\n",
        "layout TLOADERFORM, line 1: unexpected text \"TForm2\": expected TLoaderForm, the class of the form being "
        "loaded"},
    {"unknown class", "object LoaderForm: TLoaderForm\n  object Label1: TButton\n  end\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"TButton\": expected the name of a registered component class"},
    {"unknown property of the form", "object LoaderForm: TLoaderForm\n  Colour = clRed\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"Colour\": expected a property of TLoaderForm"},
    {"unknown property of a child",
        "object LoaderForm: TLoaderForm\n  object Label1: TLabel\n    Min = 3\n  end\nend\n",
        "layout TLOADERFORM, line 3: unexpected text \"Min\": expected a property of TLabel"},
    {"unknown dotted property", "object LoaderForm: TLoaderForm\n  Font.Weight = 3\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"Font.Weight\": expected a property of TLoaderForm"},
    {"unknown handler", "object LoaderForm: TLoaderForm\n  OnCreate = FormCreated\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"FormCreated\": expected the name of a handler that TLoaderForm "
        "publishes for OnCreate"},
    {"handler given as a string", "object LoaderForm: TLoaderForm\n  OnCreate = 'FormCreate'\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"'FormCreate'\": expected the name of a handler that TLoaderForm "
        "publishes for OnCreate"},
    {"string for an integer", "object LoaderForm: TLoaderForm\n  Left = '383'\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"'383'\": expected an integer from -2147483648 to 2147483647 "
        "for Left"},
    {"continued string for an integer: only its first line is quoted",
        "object LoaderForm: TLoaderForm\n  Left = 'a' +\n    'b'\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"'a' +\": expected an integer from -2147483648 to 2147483647 "
        "for Left"},
    {"long string for an integer: quoted up to 80 bytes",
        "object LoaderForm: TLoaderForm\n  Left = '" + std::string(100, 'x') + "'\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"'" + std::string(79, 'x')
            + "...\": expected an integer from "
              "-2147483648 to 2147483647 for Left"},
    {"float for an integer", "object LoaderForm: TLoaderForm\n  ClientWidth = 354.5\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"354.5\": expected an integer from -2147483648 to 2147483647 "
        "for ClientWidth"},
    {"integer beyond 32 bits", "object LoaderForm: TLoaderForm\n  Top = 4294967296\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"4294967296\": expected an integer from -2147483648 to "
        "2147483647 for Top"},
    {"integer for a string", "object LoaderForm: TLoaderForm\n  Caption = 12\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"12\": expected a quoted string for Caption"},
    {"unknown boolean", "object LoaderForm: TLoaderForm\n  Scaled = Yes\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"Yes\": expected False or True for Scaled"},
    {"unknown colour", "object LoaderForm: TLoaderForm\n  Color = clBtnFase\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"clBtnFase\": expected a colour: a number or a colour name such "
        "as clBtnFace for Color"},
    {"unknown charset", "object LoaderForm: TLoaderForm\n  Font.Charset = SHIFT_JIS\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"SHIFT_JIS\": expected a character set: 0 to 255 or a name such "
        "as DEFAULT_CHARSET for Font.Charset"},
    {"unknown position", "object LoaderForm: TLoaderForm\n  Position = poCentre\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"poCentre\": expected one of poDesigned, poDefault, "
        "poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter "
        "for Position"},
    {"unknown set member", "object LoaderForm: TLoaderForm\n  BorderIcons = [biSystemMenu, biClose]\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"[biSystemMenu, biClose]\": expected a set of biSystemMenu, "
        "biMinimize, biMaximize, biHelp (\"biClose\" is none of them) for BorderIcons"},
    {"identifier for a set", "object LoaderForm: TLoaderForm\n  BorderIcons = biSystemMenu\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"biSystemMenu\": expected a set of biSystemMenu, biMinimize, "
        "biMaximize, biHelp for BorderIcons"},
    {"object the form publishes no field for", "object LoaderForm: TLoaderForm\n  object Label3: TLabel\n  end\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"Label3\": expected an object that TLoaderForm publishes a field "
        "for"},
    {"object of another class than its field",
        "object LoaderForm: TLoaderForm\n  object Label1: TTrackBar\n  end\nend\n",
        "layout TLOADERFORM, line 2: unexpected text \"TTrackBar\": expected TLabel, the class of TLoaderForm's field "
        "Label1"},
    {"the same name twice",
        "object LoaderForm: TLoaderForm\n  object Label1: TLabel\n  end\n  object Label1: TLabel\n  end\nend\n",
        "layout TLOADERFORM, line 4: unexpected text \"Label1\": expected a name that no other component of the form "
        "has"},
    {"an object inside a label",
        "object LoaderForm: TLoaderForm\n  object Label1: TLabel\n    object Inner: TLabel\n    end\n  end\nend\n",
        "layout TLOADERFORM, line 3: unexpected text \"Inner\": expected no objects inside Label1: a TLabel holds no "
        "controls"},
    {"a reference to no component",
        "object LoaderForm: TLoaderForm\n  object Label1: TLabel\n    FocusControl = TrackBar9\n  end\nend\n",
        "layout TLOADERFORM, line 3: unexpected text \"TrackBar9\": expected the name of a component of TLoaderForm "
        "for "
        "FocusControl"},
    {"a reference to a label",
        "object LoaderForm: TLoaderForm\n  object Label1: TLabel\n    FocusControl = Inner\n  end\n"
        "  object Inner: TLabel\n  end\nend\n",
        "layout TLOADERFORM, line 3: unexpected text \"Inner\": expected the name of a windowed control for "
        "FocusControl"},
};

// Compares messages whole, so a change to the wording, the line number or the quoted text in the
// loader needs the same change in the table.
TEST(FormLoader, ABadLayoutIsRefusedNamingTheResourceTheLineAndTheText)
{
    for (const BadLayout& bad : kBadLayouts) {
        SCOPED_TRACE(bad.name);
        // Each row gets a fresh form, since a refused load may already have set properties or made
        // components before it reached the bad line.
        auto* form = new TLoaderForm(nullptr);
        std::optional<std::string> refusal = vcl::LoadFormLayout(*form, "TLOADERFORM", bad.text);
        // Must come before the comparison, which dereferences the result and needs a message to be
        // there.
        ASSERT_TRUE(refusal);
        EXPECT_EQ(*refusal, bad.message);
        delete form;  // with whatever had been made
    }
}

}  // namespace
