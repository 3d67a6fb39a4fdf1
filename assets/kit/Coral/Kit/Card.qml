// A row of a list, or a tile of a grid.
import QtQuick
import Coral.Kit

Plate {
    implicitWidth: parent ? parent.width : 0
    implicitHeight: 150
}
