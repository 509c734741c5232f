/*
 * Fills the tables through which a layout's properties reach the components. An entry made with
 * Add pairs a property name with a reader, which turns the parsed value into a C++ value, and a
 * setter, which hands that value to the object. Enumerations and sets are read against the name
 * tables at the top. Event handlers and references to other controls need the load context as
 * well, so they are added with AddSetter and report their own problems: a string says what was
 * expected, an empty result means success.
 */
#include "standard_properties.h"

#include "form.h"
#include "label.h"
#include "panel.h"
#include "property_registry.h"
#include "track_bar.h"

namespace vcl {
namespace {

// The strings are the spellings a layout uses, the values what the setters receive. An enumerator
// added to the type stays unknown to its reader until it has a row here.
constexpr NamedValue<TAnchorKind> kAnchorKinds[]
    = {{"akLeft", akLeft}, {"akTop", akTop}, {"akRight", akRight}, {"akBottom", akBottom}};
constexpr NamedValue<TFontStyle> kFontStyles[]
    = {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline}, {"fsStrikeOut", fsStrikeOut}};
constexpr NamedValue<TBorderIcon> kBorderIcons[]
    = {{"biSystemMenu", biSystemMenu}, {"biMinimize", biMinimize}, {"biMaximize", biMaximize}, {"biHelp", biHelp}};
constexpr NamedValue<TPosition> kPositions[] = {{"poDesigned", poDesigned}, {"poDefault", poDefault},
    {"poDefaultPosOnly", poDefaultPosOnly}, {"poDefaultSizeOnly", poDefaultSizeOnly},
    {"poScreenCenter", poScreenCenter}, {"poDesktopCenter", poDesktopCenter}, {"poMainFormCenter", poMainFormCenter},
    {"poOwnerFormCenter", poOwnerFormCenter}};
constexpr NamedValue<TBevelCut> kBevelCuts[] = {{"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}};
constexpr NamedValue<TTrackBarOrientation> kOrientations[]
    = {{"trHorizontal", trHorizontal}, {"trVertical", trVertical}};
constexpr NamedValue<TTickStyle> kTickStyles[] = {{"tsNone", tsNone}, {"tsAuto", tsAuto}, {"tsManual", tsManual}};
constexpr NamedValue<TTickMark> kTickMarks[]
    = {{"tmBottomRight", tmBottomRight}, {"tmTopLeft", tmTopLeft}, {"tmBoth", tmBoth}};

// "OnChange = TrackBar1Change": the form's published handler of that name.
template<class C>
PropertySetter EventSetter(void (C::*bind)(TNotifyEvent))
{
    // The member pointer is captured by value, so the setter stays valid after EventSetter has
    // returned and can be stored in the table.
    return [bind](TComponent& target, const layout::Value& value, LoadContext& context) -> PropertyProblem {
        // Only an identifier is looked up. Any other kind of value, such as a number, takes the
        // same path as a name the form does not publish: a null handler and the message below.
        const TNotifyEvent* handler
            = value.kind == layout::Value::Kind::Identifier ? context.FindHandler(value.identifier) : nullptr;
        if (!handler)
            return "expected the name of a handler that " + context.Form().ClassName() + " publishes";
        (static_cast<C&>(target).*bind)(*handler);
        return std::nullopt;
    };
}

void RegisterControlProperties()
{
    // The unary plus turns a reader lambda into a plain function pointer, the same form as
    // ReadInteger and the other named readers. A name such as "Font.Size" is a single key with a
    // dot in it; its setter goes through the control's Font object instead of a property of the
    // control itself.
    PropertyTable<TControl>()
        .Add("Left", ReadInteger, &TControl::SetLeft)
        .Add("Top", ReadInteger, &TControl::SetTop)
        .Add("Width", ReadInteger, &TControl::SetWidth)
        .Add("Height", ReadInteger, &TControl::SetHeight)
        .Add("Visible", ReadBoolean, &TControl::SetVisible)
        .Add("Enabled", ReadBoolean, &TControl::SetEnabled)
        .Add("Caption", ReadString, &TControl::SetCaption)
        .Add("Color", ReadColor, &TControl::SetColor)
        .Add("ParentFont", ReadBoolean, &TControl::SetParentFont)
        .Add(
            "Anchors", +[](const layout::Value& value, TAnchors& out) { return ReadSet(value, kAnchorKinds, out); },
            &TControl::SetAnchors)
        .Add("Font.Charset", ReadCharset,
            [](TControl& control, TFontCharset value) { control.Font()->SetCharset(value); })
        .Add("Font.Color", ReadColor, [](TControl& control, TColor value) { control.Font()->SetColor(value); })
        .Add("Font.Height", ReadInteger, [](TControl& control, int value) { control.Font()->SetHeight(value); })
        .Add("Font.Size", ReadInteger, [](TControl& control, int value) { control.Font()->SetSize(value); })
        .Add("Font.Name", ReadString, [](TControl& control, UnicodeString value) { control.Font()->SetName(value); })
        .Add(
            "Font.Style",
            +[](const layout::Value& value, TFontStyles& out) { return ReadSet(value, kFontStyles, out); },
            [](TControl& control, TFontStyles value) { control.Font()->SetStyle(value); });

    // These setters are members of TWinControl, so they cannot stand in TControl's table, whose
    // setters get a plain TControl.
    PropertyTable<TWinControl>()
        .Add("TabOrder", ReadInteger, &TWinControl::SetTabOrder)
        .Add("TabStop", ReadBoolean, &TWinControl::SetTabStop)
        .Add("DoubleBuffered", ReadBoolean, &TWinControl::SetDoubleBuffered)
        .Add("ParentBackground", ReadBoolean, &TWinControl::SetParentBackground);
}

void RegisterFormProperties()
{
    // OnCreate is the one entry here that needs the load context, to find the handler by name; the
    // others convert their value without it.
    PropertyTable<TForm>()
        .Add("ClientWidth", ReadInteger, &TForm::SetClientWidth)
        .Add("ClientHeight", ReadInteger, &TForm::SetClientHeight)
        .Add(
            "BorderIcons",
            +[](const layout::Value& value, TBorderIcons& out) { return ReadSet(value, kBorderIcons, out); },
            &TForm::SetBorderIcons)
        .Add(
            "Position", +[](const layout::Value& value, TPosition& out) { return ReadEnum(value, kPositions, out); },
            &TForm::SetPosition)
        .Add("Scaled", ReadBoolean, &TForm::SetScaled)
        .Add("PixelsPerInch", ReadInteger, &TForm::SetPixelsPerInch)
        .Add("TextHeight", ReadInteger, &TForm::SetTextHeight)
        .Add("OldCreateOrder", ReadBoolean, &TForm::SetOldCreateOrder)
        .AddSetter("OnCreate", EventSetter(&TForm::SetOnCreate));
}

void RegisterPanelProperties()
{
    // One reader serves both bevels, so the outer and the inner edge accept the same three names.
    auto readBevel = +[](const layout::Value& value, TBevelCut& out) { return ReadEnum(value, kBevelCuts, out); };
    PropertyTable<TPanel>()
        .Add("BevelOuter", readBevel, &TPanel::SetBevelOuter)
        .Add("BevelInner", readBevel, &TPanel::SetBevelInner)
        .Add("BevelWidth", ReadInteger, &TPanel::SetBevelWidth);
}

void RegisterLabelProperties()
{
    PropertyTable<TLabel>()
        .Add("AutoSize", ReadBoolean, &TLabel::SetAutoSize)
        .AddSetter("FocusControl",
            [](TComponent& target, const layout::Value& value, LoadContext& context) -> PropertyProblem {
                // The form of the value is checked at once; whether the name fits a control is
                // settled only in the deferred step.
                if (value.kind != layout::Value::Kind::Identifier)
                    return "expected the name of a control";
                auto* label = static_cast<TLabel*>(&target);
                // The control may stand later in the layout than the label that names it, so the
                // lookup is put off. The line, the source and the property name go along so that a
                // problem found then can still be traced to its place. The label is captured as a
                // raw pointer and must outlive the deferred step.
                context.Defer({value.identifier, value.line, value.source, "FocusControl",
                    [label](TComponent* component) -> PropertyProblem {
                        // The cast gives null for a component that is not a windowed control and
                        // for a null component alike, so one check covers both.
                        auto* control = dynamic_cast<TWinControl*>(component);
                        if (!control)
                            return "expected the name of a windowed control";
                        label->SetFocusControl(control);
                        return std::nullopt;
                    }});
                // Success here means only that the reference was noted; a wrong name shows up when
                // the deferred step runs.
                return std::nullopt;
            });
}

void RegisterTrackBarProperties()
{
    // Min, Max and Position are separate entries with separate setters, so a layout that gives all
    // three hands them to the trackbar one at a time, not as one range.
    PropertyTable<TTrackBar>()
        .Add("Min", ReadInteger, &TTrackBar::SetMin)
        .Add("Max", ReadInteger, &TTrackBar::SetMax)
        .Add("Position", ReadInteger, &TTrackBar::SetPosition)
        .Add("LineSize", ReadInteger, &TTrackBar::SetLineSize)
        .Add("PageSize", ReadInteger, &TTrackBar::SetPageSize)
        .Add("ThumbLength", ReadInteger, &TTrackBar::SetThumbLength)
        .Add("Frequency", ReadInteger, &TTrackBar::SetFrequency)
        .Add(
            "Orientation",
            +[](const layout::Value& value, TTrackBarOrientation& out) { return ReadEnum(value, kOrientations, out); },
            &TTrackBar::SetOrientation)
        .Add(
            "TickStyle", +[](const layout::Value& value, TTickStyle& out) { return ReadEnum(value, kTickStyles, out); },
            &TTrackBar::SetTickStyle)
        .Add(
            "TickMarks", +[](const layout::Value& value, TTickMark& out) { return ReadEnum(value, kTickMarks, out); },
            &TTrackBar::SetTickMarks)
        .Add("ShowSelRange", ReadBoolean, &TTrackBar::SetShowSelRange)
        .AddSetter("OnChange", EventSetter(&TTrackBar::SetOnChange));
}

}  // namespace

void RegisterStandardProperties()
{
    // A further class needs a function like those above and a call here; without the call its
    // entries are never added.
    RegisterControlProperties();
    RegisterFormProperties();
    RegisterPanelProperties();
    RegisterLabelProperties();
    RegisterTrackBarProperties();
}

}  // namespace vcl
