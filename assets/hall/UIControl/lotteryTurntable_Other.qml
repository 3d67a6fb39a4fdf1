// Another seat's turntable: the multiple, the degree the server sent and their product counting up, over that seat.
import QtQuick
import Coral.Kit

Item {
    Plate {
        x: -230; y: -80; width: 460; height: 160
        kind: Theme.orange; radius: 30; edgeWidth: 3; gloss: 0.3
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
            text: "转盘"; size: Theme.small; color: Theme.textGold
        }
        Item {
            anchors { fill: parent; topMargin: 36 }
            Label { objectName: "txtMultiple"; anchors.centerIn: parent; text: ""; size: Theme.heading; color: Theme.textGold }
            Label { objectName: "txtResultDegree"; anchors { left: parent.horizontalCenter; leftMargin: -90; verticalCenter: parent.verticalCenter } text: ""; size: Theme.large }
        }
    }
    Behaviour { type: "LotteryTurntableOther" }
}
