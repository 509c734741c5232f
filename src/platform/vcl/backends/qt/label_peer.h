#pragma once

// A label's window: a QLabel showing the caption as plain text at its top left, over the
// parent's background.

#include <QLabel>

#include "control_peer.h"

namespace vcl::qt {

class LabelPeer final : public WidgetPeer<ControlPeer> {
public:
    explicit LabelPeer(PeerEvents& events);
    void SetCaption(const UnicodeString& caption) override { FLabel->setText(ToQString(caption)); }

private:
    QLabel* FLabel;
};

}  // namespace vcl::qt
