// A toggle that picks a page: gold while it is on.
import QtQuick
import Coral.Kit

ButtonFace {
    property bool isOn: false
    property var kindOn: Theme.gold
    property var kindOff: Theme.blue

    Node.widget: "Toggle"
    kind: isOn ? kindOn : kindOff
    implicitWidth: 240
}
