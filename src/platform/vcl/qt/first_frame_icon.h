#pragma once

// Qt only: the window system wants the icon's images from the program, where Windows reads the
// executable's icon resource itself.
//
// The program's icon, handed to the windows once the first of them has been painted. The
// window system takes every image of a window's icon when the window is made, and decoding them
// (the largest is a 256 x 256 PNG) and copying them to the X server would otherwise come before
// the first frame; a caption bar and a task bar show an icon a moment later just as well.

#include <QIcon>
#include <QObject>

namespace vcl::qt {

class FirstFrameIcon final : public QObject {
public:
    // Sets icon as the application's window icon: at once when a window has been painted
    // already, else after the first paint.
    void Set(const QIcon& icon);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QIcon FPending;
    bool FWatching = false;
    bool FFramePainted = false;
};

}  // namespace vcl::qt
