// Dims what lies behind and keeps the pointer from it. It overhangs the screen, to cover it while it is scaled. While
// it covers the whole window, what lies behind is drawn from a snapshot, taken again a few times a second.
import QtQuick
import Coral.Kit

Rectangle {
    Node.blocksPointer: true
    Node.cover: Node.Dimming
    anchors.centerIn: parent
    width: 4000
    height: 4000
    color: Theme.scrim
}
