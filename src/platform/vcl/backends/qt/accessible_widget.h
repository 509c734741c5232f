#pragma once

// What a control's window tells assistive technology beyond what a QWidget keeps itself (its
// accessible name): its role, how to work out its description, the label that names it or the
// controls it names, and for a slider the divisor of its value. Every peer's widget carries
// these facts; the widget's accessible interface (accessible_interfaces.h) reads them.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vcl::qt {

struct AccessibleFacts {
    QAccessible::Role role = QAccessible::Client;
    std::function<QString()> describe;  // the control's description; empty once it has gone
    QString toldDescription;  // the description assistive technology was last given
    QPointer<QWidget> label;  // the label that names this widget
    std::vector<QPointer<QWidget>> labelled;  // the widgets this label names
    int valueDivisor = 1;  // a slider's value is its position divided by this
};

// The facts are shared with the accessible interface: a widget's own parts are destroyed
// before QWidget's destructor tells assistive technology that the widget goes, and the
// interface may be asked about it then.
class AccessibleWidget {
public:
    virtual ~AccessibleWidget() = default;
    const std::shared_ptr<AccessibleFacts>& Facts() const { return FFacts; }

private:
    std::shared_ptr<AccessibleFacts> FFacts = std::make_shared<AccessibleFacts>();
};

// A Qt widget class with the facts.
template<class Widget>
class WithAccessibleFacts : public Widget, public AccessibleWidget {
public:
    using Widget::Widget;
};

// The facts of a peer's widget; null for any other object.
inline AccessibleFacts* FactsOf(QObject* object)
{
    auto* widget = dynamic_cast<AccessibleWidget*>(object);
    return widget ? widget->Facts().get() : nullptr;
}

}  // namespace vcl::qt
