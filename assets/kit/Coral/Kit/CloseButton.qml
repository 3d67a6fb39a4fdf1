// The round red button with a cross.
import QtQuick
import Coral.Kit

Button {
    objectName: "btnRelease"
    kind: Theme.red
    width: 88
    height: 92
    lip: 4
    edgeWidth: 4
    edgeColor: "white"

    component Stroke: Plate {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        width: 48
        height: 9
        edgeWidth: 0
        topColor: "white"
        bottomColor: "white"
    }

    Stroke { rotation: 45 }
    Stroke { rotation: -45 }
}
