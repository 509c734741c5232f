/*
 * Reaches a control's QWidget by passing its peer to the Qt backend's lookup.
 */
#include "qt_peer_access.h"

#include "backends/qt/control_peer.h"
#include "control.h"

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control) { return WidgetOfPeer(control.Peer()); }

}  // namespace vcl::qt
