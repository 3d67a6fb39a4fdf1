import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Scrim {}
    PanelFrame {
        anchors.centerIn: parent
        width: 1000
        height: 360
        closeName: ""

        Glyph {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 10
            size: 110
            source: "UI/Icon/Hall/hourglass"
        }
        Label {
            objectName: "txtContent"
            x: 170
            y: 150
            width: 700
            size: Theme.large
        }
    }
}
