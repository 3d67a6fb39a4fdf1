// The warhead's targeting over the room: the plane flies across, then the markers sit on the fish that may be taken.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Item {
        objectName: "Effect"
        visible: false
        anchors.fill: parent
        Picture {
            id: plane
            width: 384; height: 240
            source: "UI/Room/plane"
            y: parent.height * 0.3
            NumberAnimation on x { from: -300; to: 2200; duration: 1500; running: true }
        }
    }
    Plate {
        objectName: "Tips"
        visible: false
        kind: Theme.panel
        width: 780; height: 120; radius: 60
        // Below the boss timer and its button, and below a world boss's blood bar there too; narrow enough to pass
        // between the panels that open from either edge.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 340 }
        Column {
            anchors.centerIn: parent
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "🎯 点击选择要轰炸的奖金鱼"; size: Theme.large; color: Theme.textGold }
            Label { objectName: "TextCountDown"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.small }
        }
    }
}
