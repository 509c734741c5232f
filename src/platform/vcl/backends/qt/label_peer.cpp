#include "label_peer.h"

namespace vcl::qt {

LabelPeer::LabelPeer(PeerEvents& events)
    : WidgetPeer<ControlPeer>(events, new WithAccessibleFacts<QLabel>),
      FLabel(static_cast<QLabel*>(FWidget.data()))
{
    // Captions are text, never markup: "<b>" shows as written.
    FLabel->setTextFormat(Qt::PlainText);
    FLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FLabel->setContentsMargins(0, 0, 0, 0);
}

}  // namespace vcl::qt
