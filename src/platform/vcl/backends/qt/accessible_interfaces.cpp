/*
 * Answers assistive technology's questions about the peers' widgets from the facts each widget
 * carries, and tells it when a description changes. Qt calls the factory, CreateAccessible, for an
 * object, and gets an interface that shares the widget's facts and reads them at every question,
 * so a changed fact needs no new interface. LinkAccessibleLabel keeps both ends of a label's link
 * in those facts, and toldDescription is shared between answering and announcing, so that the same
 * text is not announced twice.
 */
#include "accessible_interfaces.h"

#include <QAccessibleWidget>
#include <QSlider>

#include <algorithm>
#include <memory>

#include "accessibility_updates.h"
#include "accessible_widget.h"
#include "atspi_announcement.h"
#include "seam/accessible_value.h"

namespace vcl::qt {

namespace {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

class AccessibleControl : public QAccessibleWidget {
public:
    // The base is initialised before FFacts, so facts->role is read while the pointer is still
    // whole; only then is it moved from.
    AccessibleControl(QWidget* widget, std::shared_ptr<AccessibleFacts> facts)
        : QAccessibleWidget(widget, facts->role),
          FFacts(std::move(facts))
    {
    }

    QAccessible::Role role() const override { return FFacts->role; }

    // Worked out when asked, so what is read is always what the control shows now.
    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Description || !FFacts->describe)
            return QAccessibleWidget::text(kind);
        // Remembered here too, so that AnnounceAccessibleDescription stays silent about a text the
        // reader has already fetched. A const method can write it because the facts lie behind a
        // pointer.
        FFacts->toldDescription = FFacts->describe();
        return FFacts->toldDescription;
    }

    Relations relations(QAccessible::Relation match) const override
    {
        Relations found = QAccessibleWidget::relations(match);
        // Qt's relation names say what the other end is to this one: QAccessible::Label, "is
        // the label of this"; QAccessible::Labelled, "is labelled by this".
        auto add = [&found](QWidget* other, QAccessible::Relation relation) {
            // A QPointer turns null once its widget is destroyed, so a label or control that has
            // gone is left out.
            if (QAccessibleInterface* accessible = other ? QAccessible::queryAccessibleInterface(other) : nullptr)
                found.append({accessible, relation});
        };
        if (match & QAccessible::Label)
            add(FFacts->label, QAccessible::Label);
        if (match & QAccessible::Labelled)
            for (const QPointer<QWidget>& named : FFacts->labelled)
                add(named, QAccessible::Labelled);
        return found;
    }

protected:
    std::shared_ptr<AccessibleFacts> FFacts;
};

// The value is the position divided by the facts' divisor. A value set through it moves the
// slider as a key press does, so the trackbar hears of it as of any position the user gives.
class AccessibleSlider final : public AccessibleControl, public QAccessibleValueInterface {
public:
    AccessibleSlider(QSlider* slider, std::shared_ptr<AccessibleFacts> facts)
        : AccessibleControl(slider, std::move(facts))
    {
    }

    // The caller gets a bare void* and casts it back to the interface it asked for. With two base
    // classes the value part lies at its own address, so the static_cast must come before the
    // conversion to void*.
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return AccessibleControl::interface_cast(type);
    }

    QVariant currentValue() const override { return Scale().ValueOf(Slider()->value()); }
    QVariant maximumValue() const override { return Scale().ValueOf(Slider()->maximum()); }
    QVariant minimumValue() const override { return Scale().ValueOf(Slider()->minimum()); }
    QVariant minimumStepSize() const override { return Scale().Step(); }
    // With a divisor of 10, a wanted 2.5 asks for the position nearest 25, within the slider's
    // range. A value that is not a number, or one that yields no position, leaves the slider where
    // it is.
    void setCurrentValue(const QVariant& value) override
    {
        bool isNumber = false;
        double wanted = value.toDouble(&isNumber);
        if (!isNumber)
            return;
        if (std::optional<int> position = Scale().NearestPosition(wanted, Slider()->minimum(), Slider()->maximum()))
            Slider()->setValue(*position);
    }

private:
    QSlider* Slider() const { return static_cast<QSlider*>(widget()); }
    // Built afresh for each question, so a new divisor counts from the next one on.
    AccessibleValueScale Scale() const { return AccessibleValueScale(FFacts->valueDivisor); }
};

// Null for an object without facts lets Qt go on to its other factories. The slider is tested
// first, since it would also pass as a plain control and then lose its value interface.
QAccessibleInterface* CreateAccessible(const QString& /*className*/, QObject* object)
{
    auto* holder = dynamic_cast<AccessibleWidget*>(object);
    auto* widget = qobject_cast<QWidget*>(object);
    if (!holder || !widget)
        return nullptr;
    if (auto* slider = qobject_cast<QSlider*>(widget))
        return new AccessibleSlider(slider, holder->Facts());
    return new AccessibleControl(widget, holder->Facts());
}

}  // namespace

void InstallAccessibleInterfaces()
{
    QAccessible::installFactory(CreateAccessible);
    InstallAccessibilityUpdateFilter();
}

void RemoveAccessibleInterfaces()
{
    RemoveAccessibilityUpdateFilter();
    QAccessible::removeFactory(CreateAccessible);
}

QAccessible::Role ToQAccessibleRole(TAccessibleRole role)
{
    switch (role) {
    case arWindow:
        return QAccessible::Window;
    case arStaticText:
        return QAccessible::StaticText;
    case arSlider:
        return QAccessible::Slider;
    case arGraphic:
        return QAccessible::Graphic;
    case arClient:
        break;
    }
    return QAccessible::Client;
}

// Both ends change together: when a widget goes from label A to label B, it leaves A's list, its
// own label becomes B, and B's list gains it. The early return for an unchanged label keeps a
// widget from being listed twice. A null label passes through safely because FactsOf gives null
// for it.
void LinkAccessibleLabel(QWidget& widget, QWidget* label)
{
    AccessibleFacts* facts = FactsOf(&widget);
    if (!facts || facts->label == label)
        return;
    // The sweep also drops entries whose widgets have been destroyed.
    if (AccessibleFacts* old = FactsOf(facts->label))
        std::erase_if(old->labelled, [&widget](const QPointer<QWidget>& named) { return !named || named == &widget; });
    facts->label = label;
    if (AccessibleFacts* now = FactsOf(label))
        now->labelled.emplace_back(&widget);
}

void AnnounceAccessibleDescription(QWidget& widget)
{
    // Nobody listens: nothing is worked out. A screen reader that comes later asks for the
    // description and is given the one of that moment.
    if (!QAccessible::isActive())
        return;
    AccessibleFacts* facts = FactsOf(&widget);
    if (!facts || !facts->describe)
        return;
    QString now = facts->describe();
    if (now == facts->toldDescription)
        return;
    // Stored before anything is sent, so it counts as told whichever of the two ways below carries
    // it.
    facts->toldDescription = std::move(now);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    if (accessible && AnnounceDescriptionOnBus(*accessible, facts->toldDescription))
        return;
    // The way taken when the direct announcement could not be sent: Qt's own event, which the
    // update filter passes on to the bridge.
    QAccessibleEvent changed(&widget, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

}  // namespace vcl::qt
