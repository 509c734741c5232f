#pragma once

// The accessible interfaces of the peers' widgets, which is what a screen reader sees of them:
// the role and the labels from the widget's facts (accessible_widget.h), and for a slider a
// value scaled by its divisor that assistive technology can also set.

#include <QAccessible>

#include "control_types.h"

class QWidget;

namespace vcl::qt {

// Makes Qt ask these interfaces for every peer's widget (other widgets keep Qt's own), and
// corrects what Qt tells its accessibility bridge of them (accessibility_updates.h). Call once
// the QApplication exists; RemoveAccessibleInterfaces undoes it.
void InstallAccessibleInterfaces();
void RemoveAccessibleInterfaces();

QAccessible::Role ToQAccessibleRole(TAccessibleRole role);

// Makes label (null: none) the label that names widget, and widget one that label names.
void LinkAccessibleLabel(QWidget& widget, QWidget* label);

// Works the widget's description out again while assistive technology listens, and announces
// it when it is not the one last told.
void AnnounceAccessibleDescription(QWidget& widget);

}  // namespace vcl::qt
