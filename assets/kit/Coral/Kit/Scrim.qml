// Dims what lies behind and keeps the pointer from it. It overhangs the screen, to cover it while it is scaled.
import QtQuick
import Coral.Kit

Rectangle {
    Node.blocksPointer: true
    anchors.centerIn: parent
    width: 4000
    height: 4000
    color: Theme.scrim
}
