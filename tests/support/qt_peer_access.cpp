/*
 * Finds a control's widget by handing its peer to WidgetOfPeer.
 */
#include "qt_peer_access.h"

#include "control.h"
#include "qt/control_peer.h"

namespace vcl::qt {

QWidget* WidgetOf(const TControl& control) { return WidgetOfPeer(control.Peer()); }

}  // namespace vcl::qt
