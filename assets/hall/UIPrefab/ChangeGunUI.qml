// Changing the own cannon: three guns to a page between two arrows.
import QtQuick
import Coral.Kit

Dialog {
    title: "更换炮台"
    panelName: "bg"
    panelWidth: 1640
    panelHeight: 800

    RoundIconButton {
        objectName: "btnLeft"
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        source: "UI/Icon/Hall/arrow_left"
        kind: Theme.blue
    }
    Well {
        objectName: "imgMid"
        anchors { fill: parent; leftMargin: 118; rightMargin: 118 }
        ScrollView {
            objectName: "Scroll View"
            horizontal: true
            anchors { fill: parent; margins: Theme.gap }
            Row {
                objectName: "Content"
                spacing: 38
            }
        }
    }
    RoundIconButton {
        objectName: "btnRight"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        source: "UI/Icon/Hall/arrow_right"
        kind: Theme.blue
    }
}
