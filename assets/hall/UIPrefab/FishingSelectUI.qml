// The choice of fishing site: a card for each room type, with its players, gun values and the seat button.
import QtQuick
import Coral.Kit

Item {
    id: screen
    anchors.fill: parent

    component RoomCard: BareButton {
        id: card

        property alias fish: fish.source
        property var look

        width: 400
        height: 600

        Plate {
            anchors.fill: parent
            radius: 30
            edgeWidth: 6
            edgeColor: "#ffe9b0"
            topColor: card.look.top
            bottomColor: card.look.bottom
            gloss: 0.3
        }
        Glow { anchors.horizontalCenter: parent.horizontalCenter; y: 40; size: 360; opacity: 0.5 }
        Picture { id: fish; anchors.horizontalCenter: parent.horizontalCenter; y: 110; width: 340; height: 220; mode: Picture.Fit }
        Item {
            objectName: "Text"
            anchors.fill: parent

            Label { objectName: "Font"; anchors.horizontalCenter: parent.horizontalCenter; y: 28; size: Theme.heading; outline: card.look.deep }
            Plate {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 340
                width: 300
                height: 56
                radius: 28
                kind: Theme.field
                Row {
                    anchors.centerIn: parent
                    spacing: 8
                    Label { text: "🐟"; size: Theme.normal }
                    Label { objectName: "Magnification"; size: Theme.normal; color: Theme.textGold }
                    Label { text: "倍"; size: Theme.normal; color: Theme.textGold }
                }
            }
            Row {
                objectName: "People"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 412
                spacing: 8
                Label { text: "👥"; size: Theme.normal }
                Label { objectName: "Font"; text: "0"; size: Theme.normal }
                Label { text: "人在玩"; size: Theme.normal }
            }
            Button {
                objectName: "BtnSeat"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 26 }
                width: 250
                text: "选择房间"
            }
            Plate {
                objectName: "txtUnLock"
                visible: false
                anchors.fill: parent
                radius: 30
                edgeWidth: 0
                topColor: "#a0061a3a"
                bottomColor: "#c0061a3a"
                // Over the fish, clear of the range and the player count below.
                Column {
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: -60
                    spacing: 12
                    Glyph { anchors.horizontalCenter: parent.horizontalCenter; size: 110; source: "UI/Icon/Hall/lock" }
                    Label { anchors.horizontalCenter: parent.horizontalCenter; text: "未解锁"; size: Theme.large }
                }
            }
        }
    }

    SeaBackdrop { anchors.fill: parent; source: "Art/sea" }

    PlayerDetails { objectName: "Details"; Edge.left: 30; Edge.top: 18 }
    RoundIconButton {
        objectName: "btnRelease"
        Edge.right: 50
        Edge.top: 24
        source: "UI/Room/home"
        text: "大厅"
    }
    TitlePlate { anchors.horizontalCenter: parent.horizontalCenter; y: 170; text: "经典捕鱼" }

    // As wide as the cards where they fit, in the middle of the safe area; a narrower window scrolls them.
    ScrollView {
        objectName: "scrollRoom"
        readonly property real room: parent.width - 120 - SafeArea.left - SafeArea.right
        horizontal: true
        x: 60 + SafeArea.left + Math.max(0, (room - width) / 2)
        width: Math.min(room, cards.width)
        y: 290
        height: 640
        Row {
            id: cards
            objectName: "roomItem"
            spacing: 40
            RoomCard { objectName: "btnRoom1"; fish: "UI/HandBook/GoldCarp"; look: { "top": "#62d2ff", "bottom": "#1a7ae0", "deep": "#0a3f8c" } }
            RoomCard { objectName: "btnRoom2"; fish: "UI/HandBook/Clownfish"; look: { "top": "#7ee08a", "bottom": "#1f9a4a", "deep": "#0b5426" } }
            RoomCard { objectName: "btnRoom3"; fish: "UI/HandBook/Shark"; look: { "top": "#ffb742", "bottom": "#e2511f", "deep": "#8f2c0c" } }
            RoomCard { objectName: "btnRoom4"; fish: "UI/HandBook/Angelfish"; look: { "top": "#c983ff", "bottom": "#6b2bd0", "deep": "#3b1482" } }
        }
    }
}
