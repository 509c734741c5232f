/*
 * Drives Qt widgets as a user would and reads back what they show, so that tests can compare plain
 * values instead of Qt objects. Calls that act on a control or read it find its widget through
 * WidgetOf, which throws if there is none, so a broken setup ends the test with a message.
 * Showing, resizing and closing run the event loop before they return; PressKey does not, so work
 * its key leaves queued needs a Settle before it is read.
 */
#include "widget_test_support.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <cstdlib>
#include <stdexcept>

#include "application.h"
#include "label.h"
#include "qt_peer_access.h"
#include "track_bar.h"

namespace vcl::test {

void ShowAndExpose(TForm& form)
{
    form.Show();
    if (!QTest::qWaitForWindowExposed(&WidgetOf(form)))
        throw std::runtime_error("the form's window was never exposed");
    Settle();
}

void Settle()
{
    // Handling one event can queue others, so a single pass could leave follow-up work undone.
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

void PressKey(const TControl& control, Key key)
{
    // Indexed by Key's numeric value, so the order here must match the enumerators'.
    static constexpr Qt::Key kQtKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
        Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    QTest::keyClick(&WidgetOf(control), kQtKeys[int(key)]);
}

void ResizeByUser(TForm& form, int clientWidth, int clientHeight)
{
    WidgetOf(form).resize(clientWidth, clientHeight);
    Settle();
}

bool RequestClose(TForm& form)
{
    // The answer is kept before settling, and the widget is not touched afterwards. It is false
    // when the close was refused.
    bool closed = WidgetOf(form).close();
    Settle();
    return closed;
}

// Real time passes here: the settling time and a little more.
void SettleDescriptions()
{
    QTest::qWait(TControl::kAccessibleSettleMilliseconds + 100);
    Settle();
}

QWidget& WidgetOf(const TControl& control)
{
    QWidget* widget = vcl::qt::WidgetOf(control);
    if (!widget)
        throw std::runtime_error("the control has no window");
    return *widget;
}

QAccessibleInterface& AccessibleOf(const TControl& control)
{
    // Qt owns the interface; callers must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&WidgetOf(control));
    if (!accessible)
        throw std::runtime_error("the control's window has no accessible interface");
    return *accessible;
}

namespace {

UnicodeString FromQString(const QString& text) { return UnicodeString(text.utf16(), text.utf16() + text.size()); }

template<class Widget>
const Widget& WidgetOfKind(const TControl& control)
{
    auto* widget = qobject_cast<const Widget*>(&WidgetOf(control));
    if (!widget)
        throw std::runtime_error("the control's window is not of the kind expected");
    return *widget;
}

}  // namespace

ShownWindow ShownWindowOf(const TWinControl& control)
{
    const QWidget& widget = WidgetOf(control);
    // A top-level widget's geometry is in screen coordinates, so its own rectangle, starting at 0,
    // 0, is taken instead; a child's is relative to its parent.
    QRect place = widget.isWindow() ? widget.rect() : widget.geometry();
    return {Bounds(place.x(), place.y(), place.width(), place.height()), widget.isVisible(),
        FromQString(widget.windowTitle())};
}

ShownLabel ShownLabelOf(const TLabel& label)
{
    const auto& widget = WidgetOfKind<QLabel>(label);
    // The sign is turned to give a character height: 12 pixels reads as -12.
    return {FromQString(widget.text()), FromQString(widget.font().family()), -widget.font().pixelSize()};
}

ShownTrackBar ShownTrackBarOf(const TTrackBar& track)
{
    const auto& slider = WidgetOfKind<QSlider>(track);
    ShownTrackBar shown;
    shown.min = slider.minimum();
    shown.max = slider.maximum();
    shown.position = slider.value();
    shown.lineSize = slider.singleStep();
    shown.pageSize = slider.pageStep();
    shown.orientation = slider.orientation() == Qt::Vertical ? trVertical : trHorizontal;
    // The toolkit puts a vertical slider's minimum at the bottom unless its appearance is
    // inverted.
    shown.minFirst = (slider.orientation() == Qt::Vertical) == slider.invertedAppearance();
    switch (slider.tickPosition()) {
    case QSlider::NoTicks:
        break;
    case QSlider::TicksAbove:
        shown.tickSides = tmTopLeft;
        break;
    case QSlider::TicksBelow:
        shown.tickSides = tmBottomRight;
        break;
    case QSlider::TicksBothSides:
        shown.tickSides = tmBoth;
        break;
    }
    // Without ticks the interval keeps the struct's initial value, whatever the slider holds.
    if (shown.tickSides)
        shown.tickInterval = slider.tickInterval();
    return shown;
}

AccessibleReading ReadAccessible(const TControl& control)
{
    QAccessibleInterface& accessible = AccessibleOf(control);
    return {FromQString(accessible.text(QAccessible::Name)), FromQString(accessible.text(QAccessible::Description))};
}

QImage Grab(const TControl& control) { return WidgetOf(control).grab().toImage(); }

QImage Shown(const TControl& control)
{
    QWidget& widget = WidgetOf(control);
    QBackingStore* store = widget.backingStore();
    const auto* image = store ? dynamic_cast<const QImage*>(store->paintDevice()) : nullptr;
    if (!image)
        return {};
    const qreal scale = image->devicePixelRatio();
    // Widget coordinates are logical and the image's are device pixels: at scale 1.5, a 100 by 40
    // widget at (10, 20) is copied from (15, 30) as 150 by 60.
    const QPointF origin = QPointF(widget.mapTo(widget.window(), QPoint(0, 0))) * scale;
    return image->copy(QRect(origin.toPoint(), (QSizeF(widget.size()) * scale).toSize()));
}

void SaveForInspection(const QImage& image, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    // An empty variable counts as unset.
    if (directory && *directory)
        image.save(QDir(QString::fromLocal8Bit(directory)).filePath(QString::fromLatin1(name) + ".png"));
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    // This QImage wraps the caller's pixels without copying, so they must stay valid until the
    // save returns.
    SaveForInspection(
        QImage(pixels.bits, pixels.width, pixels.height, pixels.stride, QImage::Format_ARGB32_Premultiplied), name);
}

}  // namespace vcl::test
