// The fishing room.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent
}
