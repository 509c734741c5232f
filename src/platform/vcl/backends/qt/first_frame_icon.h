#pragma once

// The program's icon, read and handed to the windows once the first of them has been painted.
// The window system takes every image of a window's icon when the window is made, and reading
// them (the largest is a 256 x 256 PNG, and the toolkit's image readers are plugins, found and
// loaded on first use) and copying them to the X server would otherwise come before the first
// frame; a caption bar and a task bar show an icon a moment later just as well.

#include <QByteArray>
#include <QIcon>
#include <QObject>

namespace vcl::qt {

class FirstFrameIcon final : public QObject {
public:
    // Makes the image file's bytes (kept as they are for as long as the program runs) the
    // application's window icon: read at once when a window has been painted already, else
    // after the first paint. False when read at once and no image was found in them; an icon
    // found unreadable after the first paint is reported as a problem and leaves the windows as
    // they were.
    bool Set(QByteArray imageFile);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Apply();

    QByteArray FPending;
    bool FWatching = false;
    bool FFramePainted = false;
};

}  // namespace vcl::qt
