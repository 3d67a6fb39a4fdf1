// The fishing room: the sea, the fish, the bullets and the four seats. The seats stand where the table puts them:
// 0 and 1 along the bottom, 2 and 3 across from them at the top, turned.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    SeaBackdrop { objectName: "FishBackgroud" }

    Item {
        objectName: "FishSpawn"
        anchors.centerIn: parent
        Behaviour { type: "FishSpawn" }
        Item { objectName: "EffectRoot" }
    }

    Item {
        objectName: "BulletSpawn"
        anchors.centerIn: parent
        Behaviour { type: "BulletSpawn" }
    }

    Item {
        objectName: "Seats"
        // On a screen narrower than 16:9 (4:3) the seats shrink about their own points and close up by as much, so that
        // two seats side by side, with their balances and buttons, still fit between the screen's sides, and keep as
        // far from both sides as the larger inset asks, since they stand about the middle.
        readonly property real fit: Math.min(1, SafeArea.centredWidth / 1920)

        anchors.fill: parent
        // A seat is a node, whose scale the code owns from its creation on: the shrinking lies on an unnamed item around
        // it, so that it follows the window both ways.
        Item { x: parent.width / 2 - 367 * parent.fit; y: parent.height - SafeArea.bottom - 60; scale: parent.fit; Item { objectName: "Seat_0" } }
        Item { x: parent.width / 2 + 367 * parent.fit; y: parent.height - SafeArea.bottom - 60; scale: parent.fit; Item { objectName: "Seat_1" } }
        Item { x: parent.width / 2 + 367 * parent.fit; y: SafeArea.top + 60; scale: parent.fit; Item { objectName: "Seat_2" } }
        Item { x: parent.width / 2 - 367 * parent.fit; y: SafeArea.top + 60; scale: parent.fit; Item { objectName: "Seat_3" } }
    }
}
