// One room of the room list: its number, the seats taken, the VIP mark and the lock of a password room.
import QtQuick
import Coral.Kit

Card {
    width: 680
    height: 150

    component Seat: Plate {
        width: 56
        height: 56
        radius: 28
        kind: Theme.well
        Glyph { objectName: "Mark"; anchors.centerIn: parent; size: 40; source: "UI/Room/person" }
    }

    Plate {
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100
        radius: 50
        kind: Theme.orb
        Label { objectName: "Number"; anchors.centerIn: parent; size: Theme.heading }
    }
    Row {
        objectName: "Symbol"
        x: 140
        y: 22
        spacing: 12
        Seat { objectName: "Seat0" }
        Seat { objectName: "Seat1" }
        Seat { objectName: "Seat2" }
        Seat { objectName: "Seat3" }
    }
    Label { objectName: "TextNumber"; x: 140; y: 92; size: Theme.normal; color: Theme.textSoft }
    Plate {
        objectName: "VIP"
        visible: false
        x: 260
        y: 92
        width: 120
        height: 42
        radius: 21
        kind: Theme.purple
        Row {
            anchors.centerIn: parent
            spacing: 4
            Label { text: "VIP"; size: Theme.small; color: Theme.textGold }
            Label { objectName: "TextVIP"; size: Theme.small; color: Theme.textGold }
        }
    }
    Glyph {
        objectName: "Lock"
        visible: false
        anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
        size: 72
        source: "UI/Icon/Hall/lock"
    }
}
