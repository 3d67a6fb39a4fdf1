// The rules of a match: four lines over the info screen, hidden again by its close button.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent
    Behaviour { type: "PopUpPanel"; property string closeName: "btnRuleClose" }
    Scrim {}
    PanelFrame {
        id: frame
        width: 1100; height: 520
        anchors.centerIn: parent
        title: "比赛规则"
        closeName: "btnRuleClose"
        Column {
            anchors { fill: parent; margins: 30 }
            spacing: 30
            Label { objectName: "txtRule0"; width: parent.width; wrap: true; size: Theme.normal }
            Label { objectName: "txtRule1"; width: parent.width; wrap: true; size: Theme.normal }
            Label { objectName: "txtRule2"; width: parent.width; wrap: true; size: Theme.normal }
            Label { objectName: "txtRule3"; width: parent.width; wrap: true; size: Theme.normal }
        }
    }
}
