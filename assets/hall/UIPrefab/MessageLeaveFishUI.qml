// Leaving the fishing room: what this stay has won, a count-down to closing, and the choice to leave or stay.
import QtQuick
import Coral.Kit

Dialog {
    title: "离开渔场"
    panelWidth: 1000
    panelHeight: 600
    closeName: ""

    // The question and the stay's winnings, in a well above the two choices.
    Well {
        anchors { fill: parent; bottomMargin: 130 }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -65 }
        spacing: 28
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "确定离开捕鱼界面？"
            size: Theme.heading
        }
        Label {
            objectName: "TxtAward"
            anchors.horizontalCenter: parent.horizontalCenter
            size: Theme.large
            text: "本场已获得<color=#FFE225><size=40>0</size></color>"
        }
        Label {
            objectName: "txtCountdown"
            visible: false
            anchors.horizontalCenter: parent.horizontalCenter
            text: ""
            size: Theme.small
            color: Theme.textSoft
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        spacing: 80
        Button { objectName: "btnOK"; text: "离开"; kind: Theme.gold }
        Button { objectName: "btnRelease"; text: "留下"; kind: Theme.blue }
    }
}
