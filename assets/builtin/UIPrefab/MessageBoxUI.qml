import QtQuick
import Coral.Kit

Dialog {
    titleName: "txtTitle"
    closeName: ""
    panelWidth: 960
    panelHeight: 600

    Well {
        anchors { fill: parent; bottomMargin: 120 }

        Label {
            objectName: "txtContent"
            anchors { fill: parent; margins: Theme.margin; bottomMargin: 56 }
            align: Text.AlignHCenter
            wrap: true
            fit: true
            size: Theme.large
        }
        Label {
            objectName: "txtCountdown"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
            size: Theme.small
            color: Theme.textSoft
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 100

        Button { objectName: "btnRelease"; visible: false; width: 270; text: "取消"; kind: Theme.blue }
        Button { objectName: "btnOK"; visible: false; width: 270; text: "确定" }
        Button { objectName: "btnOnlyOK"; visible: false; width: 270; text: "确定" }
    }
}
