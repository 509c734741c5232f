/*
 * Binds the property names of a layout to the setters of the control classes. The table gives each
 * name a class and either a reader and a setter, which ReadAndWrite calls in turn, or a setter
 * that reads the value itself because it needs the load context. FindProperty searches the table
 * from its end, so the order of entries is part of its meaning. Event handlers are looked up while
 * the property is set, but a FocusControl name is put off through the context, since the control
 * it names may not exist yet.
 */
#include "standard_properties.h"

#include "form.h"
#include "label.h"
#include "panel.h"
#include "track_bar.h"

namespace vcl {
namespace {

// These tables are constexpr arrays at namespace scope, so the readers below can take them by
// reference as template arguments. The strings are what a layout may write, and messages list them
// in this order.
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

// Readers of the named members of one enumeration or set, as plain functions for the tables.
template<auto& members, class E>
PropertyProblem ReadNamedEnum(const layout::Value& value, E& out)
{
    // The table is a template argument so that the signature stays (value, output), the shape
    // ReadType matches to find the type to read into. E has to be named in the property table,
    // where no call exists to deduce it from.
    return ReadEnum(value, members, out);
}

template<auto& members, class E>
PropertyProblem ReadNamedSet(const layout::Value& value, Set<E>& out)
{
    return ReadSet(value, members, out);
}

// These take the control first, so std::invoke in ReadAndWrite calls them as it calls a member
// setter. The change is made on the font that the target control returns.
void SetFontCharset(TControl& control, TFontCharset value) { control.Font()->SetCharset(value); }
void SetFontColor(TControl& control, TColor value) { control.Font()->SetColor(value); }
void SetFontHeight(TControl& control, int value) { control.Font()->SetHeight(value); }
void SetFontSize(TControl& control, int value) { control.Font()->SetSize(value); }
void SetFontName(TControl& control, const UnicodeString& value) { control.Font()->SetName(value); }
void SetFontStyle(TControl& control, TFontStyles value) { control.Font()->SetStyle(value); }

// "OnChange = TrackBar1Change": the form's published handler of that name.
template<class C, void (C::*bind)(TNotifyEvent)>
PropertyProblem SetEvent(TComponent& target, const layout::Value& value, LoadContext& context)
{
    const TNotifyEvent* handler
        = value.kind == layout::Value::Kind::Identifier ? context.FindHandler(value.identifier) : nullptr;
    if (!handler)
        return "expected the name of a handler that " + context.Form().ClassName() + " publishes";
    (static_cast<C&>(target).*bind)(*handler);
    return std::nullopt;
}

// "FocusControl = TrackBar1": resolved once every component of the form exists.
PropertyProblem SetFocusControl(TComponent& target, const layout::Value& value, LoadContext& context)
{
    // A wrong kind is refused at once; only the search for the named control has to wait.
    if (value.kind != layout::Value::Kind::Identifier)
        return "expected the name of a control";
    // The cast relies on the table entry: FindProperty returns it only for a target that passed
    // IsA<TLabel>.
    auto* label = static_cast<TLabel*>(&target);
    // The lambda holds a plain pointer, so the label must still exist when it is called. Name,
    // line and source go along because the lambda does not keep the value.
    context.Defer(
        {value.identifier, value.line, value.source, "FocusControl", [label](TComponent* component) -> PropertyProblem {
             // dynamic_cast gives null for a null component as well as for one that is not a
             // TWinControl, so both are refused below.
             auto* control = dynamic_cast<TWinControl*>(component);
             if (!control)
                 return "expected the name of a windowed control";
             label->SetFocusControl(control);
             return std::nullopt;
         }});
    return std::nullopt;
}

// TControl's entries come before those of derived classes, because the search runs backwards and
// the first match wins. A name may appear for two classes: "Position" on a TTrackBar reaches the
// integer entry near the end, while on a TForm that entry fails IsA and the search goes on to the
// kPositions one.
constexpr PropertyEntry kProperties[] = {
    Property<TControl, ReadInteger, &TControl::SetLeft>("Left"),
    Property<TControl, ReadInteger, &TControl::SetTop>("Top"),
    Property<TControl, ReadInteger, &TControl::SetWidth>("Width"),
    Property<TControl, ReadInteger, &TControl::SetHeight>("Height"),
    Property<TControl, ReadBoolean, &TControl::SetVisible>("Visible"),
    Property<TControl, ReadBoolean, &TControl::SetEnabled>("Enabled"),
    Property<TControl, ReadString, &TControl::SetCaption>("Caption"),
    Property<TControl, ReadColor, &TControl::SetColor>("Color"),
    Property<TControl, ReadBoolean, &TControl::SetParentFont>("ParentFont"),
    Property<TControl, ReadNamedSet<kAnchorKinds, TAnchorKind>, &TControl::SetAnchors>("Anchors"),
    Property<TControl, ReadCharset, SetFontCharset>("Font.Charset"),
    Property<TControl, ReadColor, SetFontColor>("Font.Color"),
    Property<TControl, ReadInteger, SetFontHeight>("Font.Height"),
    Property<TControl, ReadInteger, SetFontSize>("Font.Size"),
    Property<TControl, ReadString, SetFontName>("Font.Name"),
    Property<TControl, ReadNamedSet<kFontStyles, TFontStyle>, SetFontStyle>("Font.Style"),

    Property<TWinControl, ReadInteger, &TWinControl::SetTabOrder>("TabOrder"),
    Property<TWinControl, ReadBoolean, &TWinControl::SetTabStop>("TabStop"),
    Property<TWinControl, ReadBoolean, &TWinControl::SetDoubleBuffered>("DoubleBuffered"),
    Property<TWinControl, ReadBoolean, &TWinControl::SetParentBackground>("ParentBackground"),

    Property<TForm, ReadInteger, &TForm::SetClientWidth>("ClientWidth"),
    Property<TForm, ReadInteger, &TForm::SetClientHeight>("ClientHeight"),
    Property<TForm, ReadNamedSet<kBorderIcons, TBorderIcon>, &TForm::SetBorderIcons>("BorderIcons"),
    Property<TForm, ReadNamedEnum<kPositions, TPosition>, &TForm::SetPosition>("Position"),
    Property<TForm, ReadBoolean, &TForm::SetScaled>("Scaled"),
    Property<TForm, ReadInteger, &TForm::SetPixelsPerInch>("PixelsPerInch"),
    Property<TForm, ReadInteger, &TForm::SetTextHeight>("TextHeight"),
    Property<TForm, ReadBoolean, &TForm::SetOldCreateOrder>("OldCreateOrder"),
    PropertyWithSetter<TForm>("OnCreate", SetEvent<TForm, &TForm::SetOnCreate>),

    Property<TPanel, ReadNamedEnum<kBevelCuts, TBevelCut>, &TPanel::SetBevelOuter>("BevelOuter"),
    Property<TPanel, ReadNamedEnum<kBevelCuts, TBevelCut>, &TPanel::SetBevelInner>("BevelInner"),
    Property<TPanel, ReadInteger, &TPanel::SetBevelWidth>("BevelWidth"),

    Property<TLabel, ReadBoolean, &TLabel::SetAutoSize>("AutoSize"),
    PropertyWithSetter<TLabel>("FocusControl", SetFocusControl),

    Property<TTrackBar, ReadInteger, &TTrackBar::SetMin>("Min"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetMax>("Max"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetPosition>("Position"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetLineSize>("LineSize"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetPageSize>("PageSize"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetThumbLength>("ThumbLength"),
    Property<TTrackBar, ReadInteger, &TTrackBar::SetFrequency>("Frequency"),
    Property<TTrackBar, ReadNamedEnum<kOrientations, TTrackBarOrientation>, &TTrackBar::SetOrientation>("Orientation"),
    Property<TTrackBar, ReadNamedEnum<kTickStyles, TTickStyle>, &TTrackBar::SetTickStyle>("TickStyle"),
    Property<TTrackBar, ReadNamedEnum<kTickMarks, TTickMark>, &TTrackBar::SetTickMarks>("TickMarks"),
    Property<TTrackBar, ReadBoolean, &TTrackBar::SetShowSelRange>("ShowSelRange"),
    PropertyWithSetter<TTrackBar>("OnChange", SetEvent<TTrackBar, &TTrackBar::SetOnChange>),
};

}  // namespace

// The span refers to an array with static storage, so it stays valid for the whole run.
std::span<const PropertyEntry> StandardProperties() { return kProperties; }

}  // namespace vcl
