#include "system_palette.h"

#include <QApplication>
#include <QPalette>

#include <array>

#include "color.h"
#include "qt_conversions.h"

namespace vcl::qt {
namespace {

struct PaletteRole {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup kActive = QPalette::Active;
constexpr QPalette::ColorGroup kInactive = QPalette::Inactive;
constexpr QPalette::ColorGroup kDisabled = QPalette::Disabled;

// Index -> the palette role that plays the same part. Index 25 is unused and reads as text.
constexpr std::array<PaletteRole, kLastSystemColor + 1> kRoles = {{
    {kActive, QPalette::Mid},  // clScrollBar
    {kActive, QPalette::Dark},  // clBackground (the desktop)
    {kActive, QPalette::Highlight},  // clActiveCaption
    {kInactive, QPalette::Highlight},  // clInactiveCaption
    {kActive, QPalette::Window},  // clMenu
    {kActive, QPalette::Base},  // clWindow
    {kActive, QPalette::Shadow},  // clWindowFrame
    {kActive, QPalette::WindowText},  // clMenuText
    {kActive, QPalette::WindowText},  // clWindowText
    {kActive, QPalette::HighlightedText},  // clCaptionText
    {kActive, QPalette::Window},  // clActiveBorder
    {kInactive, QPalette::Window},  // clInactiveBorder
    {kActive, QPalette::Dark},  // clAppWorkSpace
    {kActive, QPalette::Highlight},  // clHighlight
    {kActive, QPalette::HighlightedText},  // clHighlightText
    {kActive, QPalette::Window},  // clBtnFace: the face of dialogs and buttons
    {kActive, QPalette::Dark},  // clBtnShadow
    {kDisabled, QPalette::WindowText},  // clGrayText
    {kActive, QPalette::ButtonText},  // clBtnText
    {kInactive, QPalette::HighlightedText},  // clInactiveCaptionText
    {kActive, QPalette::Light},  // clBtnHighlight
    {kActive, QPalette::Shadow},  // cl3DDkShadow
    {kActive, QPalette::Midlight},  // cl3DLight
    {kActive, QPalette::ToolTipText},  // clInfoText
    {kActive, QPalette::ToolTipBase},  // clInfoBk
    {kActive, QPalette::WindowText},  // (unused)
    {kActive, QPalette::Link},  // clHotLight
    {kActive, QPalette::Highlight},  // clGradientActiveCaption
    {kInactive, QPalette::Highlight},  // clGradientInactiveCaption
    {kActive, QPalette::Highlight},  // clMenuHighlight
    {kActive, QPalette::Window},  // clMenuBar
}};

}  // namespace

COLORREF SystemPaletteColor(int index)
{
    if (index < 0 || index > kLastSystemColor)
        return RGB(0, 0, 0);
    const PaletteRole& role = kRoles[std::size_t(index)];
    return FromQColor(QApplication::palette().color(role.group, role.role));
}

}  // namespace vcl::qt
