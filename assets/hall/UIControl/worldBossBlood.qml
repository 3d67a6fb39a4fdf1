// The world boss's blood: ten stacked bars of ten per cent each, the layers and the per cent left, and the boss's
// name; at 0 the final panel.
import QtQuick
import Coral.Kit

Item {
    id: bar
    // Below the boss timer and its button, right of the middle by enough to clear the left edge's bonus-pool panel;
    // clear of the top inset by the same rule as the timer, so that it stays below it on a phone with a notch.
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.horizontalCenterOffset: leftEdge - (parent.width / 2 - 350 * barFit)
    Edge.top: 204
    // At the depth of the room's panels (room_layers.h).
    z: 2

    // Shrunk about the bar's anchor with the room's seats where the screen is narrower than 16:9 (4:3), so that it stays
    // as clear of the top right seat's balances as it is at 16:9. Where a phone's insets bring the room's bonus-pool
    // panel under it, it stands right of that panel instead, shrunk further to keep clear of the seat. The room it
    // stands in says where those lie.
    readonly property real seatFit: Math.min(1, SafeArea.centredWidth / 1920)
    readonly property real rightLimit: parent && parent.bossBarRightLimit !== undefined ? parent.bossBarRightLimit : Infinity
    readonly property real leftLimit: parent && parent.bossBarLeftLimit !== undefined
                                      ? parent.bossBarLeftLimit(y + 120 * seatFit) : -Infinity
    readonly property real leftEdge: Math.max(parent.width / 2 - 350 * seatFit, leftLimit)
    readonly property real barFit: Math.min(seatFit, (rightLimit - leftEdge) / 880)

    // Unnamed, so that its scale follows the window.
    Item {
        scale: bar.barFit
        transformOrigin: Item.TopLeft

        Item {
            objectName: "Blood"
            x: -350; width: 880; height: 120
            Plate { anchors.fill: parent; kind: Theme.panel; radius: 30; edgeWidth: 3 }
            Glyph { x: 14; y: 14; size: 92; source: "UI/Room/dragon" }
            Label { objectName: "BossName"; x: 120; y: 8; text: ""; size: Theme.normal; color: Theme.textGold }
            Label { objectName: "LeftBlood"; anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 8 } text: ""; size: Theme.normal }
            Item {
                objectName: "BloodBg"
                property real from: 0
                property real to: 100
                property real value: 100
                property bool interactable: true
                readonly property bool draggable: false
                Node.widget: "Slider"
                x: 120; y: 58; width: 620; height: 46
                Plate { objectName: "layer_0"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#e22c44", 1.3); bottomColor: "#e22c44"; fillAmount: 1 }
                Plate { objectName: "layer_1"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#ff6a3d", 1.3); bottomColor: "#ff6a3d"; fillAmount: 1 }
                Plate { objectName: "layer_2"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#ffb742", 1.3); bottomColor: "#ffb742"; fillAmount: 1 }
                Plate { objectName: "layer_3"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#f5d923", 1.3); bottomColor: "#f5d923"; fillAmount: 1 }
                Plate { objectName: "layer_4"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#8df07c", 1.3); bottomColor: "#8df07c"; fillAmount: 1 }
                Plate { objectName: "layer_5"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#1fa845", 1.3); bottomColor: "#1fa845"; fillAmount: 1 }
                Plate { objectName: "layer_6"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#2fd4c8", 1.3); bottomColor: "#2fd4c8"; fillAmount: 1 }
                Plate { objectName: "layer_7"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#1a7ae0", 1.3); bottomColor: "#1a7ae0"; fillAmount: 1 }
                Plate { objectName: "layer_8"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#6b2bd0", 1.3); bottomColor: "#6b2bd0"; fillAmount: 1 }
                Plate { objectName: "layer_9"; anchors.fill: parent; anchors.margins: 4; radius: 16; edgeWidth: 0; gloss: 0.35; kind: Theme.none; topColor: Qt.lighter("#d04ad0", 1.3); bottomColor: "#d04ad0"; fillAmount: 1 }
            }
            Label { objectName: "LeftSlider"; x: 756; y: 62; text: "x10"; size: Theme.large; color: Theme.textGold }
        }
        Item {
            objectName: "Final"
            visible: false
            x: -350; width: 880; height: 120
            Plate { anchors.fill: parent; kind: Theme.red; radius: 30; edgeWidth: 3; gloss: 0.3 }
            Label { anchors.centerIn: parent; text: "BOSS 即将被击杀！"; size: Theme.heading }
        }
    }
    Behaviour { type: "WorldBossBloodCtrl" }
}
