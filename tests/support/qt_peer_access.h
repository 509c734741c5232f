#pragma once

// The QWidget that shows a control, for code that drives the real widgets (tests).

class QWidget;
class TControl;

namespace vcl::qt {

// Null when the control has no window.
QWidget* WidgetOf(const TControl& control);

}  // namespace vcl::qt
