// The warhead's targeting over the room: the plane flies across, then the markers sit on the fish that may be taken.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Item {
        objectName: "Effect"
        visible: false
        anchors.fill: parent
        Glyph {
            id: plane
            size: 260
            glyph: "✈️"
            y: parent.height * 0.3
            NumberAnimation on x { from: -300; to: 2200; duration: 1500; running: true }
        }
    }
    Plate {
        objectName: "Tips"
        visible: false
        kind: Theme.panel
        width: 900; height: 120; radius: 60
        // Below the boss timer and its button.
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 212 }
        Column {
            anchors.centerIn: parent
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "🎯 点击选择要轰炸的奖金鱼"; size: Theme.large; color: Theme.textGold }
            Label { objectName: "TextCountDown"; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.small }
        }
    }
}
