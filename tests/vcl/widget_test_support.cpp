/*
 * Carries out the shared test actions on real Qt widgets. The actions on a control reach its
 * QWidget through WidgetOf, which throws when there is none, so a test fails with a reason instead
 * of using a null pointer. Showing, resizing and closing end with Settle, so their effects can be
 * checked on return.
 */
#include "widget_test_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <cstdlib>
#include <stdexcept>

#include "application.h"
#include "qt_peer_access.h"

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
    // Handling one event can post others, so a single pass may leave some waiting; a fixed number
    // of rounds also keeps the loop from running forever.
    for (int round = 0; round < 3; ++round)
        Application->ProcessMessages();
}

void PressKey(const TControl& control, Key key)
{
    // Indexed by the value of Key, so the order must match that enum: Key::PageUp is 4 and picks
    // Qt::Key_PageUp.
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
    // False when the window's close event is ignored, so the window stays open.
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
    // The qualified name matters: unqualified, this would call itself.
    QWidget* widget = vcl::qt::WidgetOf(control);
    if (!widget)
        throw std::runtime_error("the control has no window");
    return *widget;
}

QAccessibleInterface& AccessibleOf(const TControl& control)
{
    // Qt keeps ownership of the interface, so callers must not delete it.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&WidgetOf(control));
    if (!accessible)
        throw std::runtime_error("the control's window has no accessible interface");
    return *accessible;
}

QImage Grab(const TControl& control) { return WidgetOf(control).grab().toImage(); }

void SaveForInspection(const QImage& image, const char* name)
{
    const char* directory = std::getenv("TEST_OUTPUT_DIR");
    if (directory && *directory)
        image.save(QDir(QString::fromLocal8Bit(directory)).filePath(QString::fromLatin1(name) + ".png"));
}

void SaveForInspection(const GdiPixelBuffer& pixels, const char* name)
{
    // This QImage uses the buffer's memory without copying it, so the pixels must stay valid until
    // the save is done.
    SaveForInspection(
        QImage(pixels.bits, pixels.width, pixels.height, pixels.stride, QImage::Format_ARGB32_Premultiplied), name);
}

}  // namespace vcl::test
