// The mark of something new, at its parent's top right corner.
import QtQuick
import Coral.Kit

Plate {
    x: parent ? parent.width - width : 0
    kind: Theme.red
    width: 28
    height: 28
    edgeWidth: 3
    edgeColor: "white"
}
