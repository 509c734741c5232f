#include "last_picture.h"

#include "widget_changes.h"

namespace vcl::qt {
namespace {

// Whether a widget shown inside the widget, or over it, paints there too: a child, or a sibling
// of the widget or of one of its parents (but the window) whose rectangle meets its own.
bool OthersPaintOver(const QWidget& widget)
{
    for (const QObject* child : widget.children())
        if (child->isWidgetType() && static_cast<const QWidget*>(child)->isVisible())
            return true;
    const QRect area(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size());
    for (const QWidget* inner = &widget; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        const QWidget& parent = *inner->parentWidget();
        for (const QObject* child : parent.children()) {
            if (child == inner || !child->isWidgetType())
                continue;
            const auto* sibling = static_cast<const QWidget*>(child);
            if (sibling->isVisible() && !sibling->isWindow()
                && QRect(sibling->mapTo(widget.window(), QPoint(0, 0)), sibling->size()).intersects(area))
                return true;
        }
    }
    return false;
}

}  // namespace

void LastPicture::Offer(const BackingStoreView& view) const
{
    if (FRecord.known && view.Lasting() && view.Pixels() == FPixels && WidgetChanges() == FChanges)
        SetDCPaintRecord(view.Handle(), &FRecord);
}

void LastPicture::Keep(const BackingStoreView& view, const QWidget& widget)
{
    FPixels = view.Pixels();
    FChanges = WidgetChanges();
    if (!view.Lasting() || FChanges == 0 || OthersPaintOver(widget) || !GetDCPaintRecord(view.Handle(), &FRecord))
        FRecord.known = false;
}

}  // namespace vcl::qt
