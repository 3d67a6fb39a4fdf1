// The treasure game over the room: the player and the score above, the count-down, the cannon at the bottom; the
// objects fall into "Root", and the shots and bursts fly in the layer after "AgateMain".
import QtQuick
import Coral.Kit

Item {
    id: screen
    anchors.fill: parent
    Node.blocksPointer: true

    Item {
        objectName: "AgateMain"
        anchors.fill: parent
        SeaBackdrop { source: "Art/Sea/wreck"; bubbles: 20 }
        Plate { anchors.fill: parent; radius: 0; edgeWidth: 0; topColor: "#6619104a"; bottomColor: "#99301a05" }

        Plate {
            objectName: "PlayerInfos"
            kind: Theme.panel
            Edge.left: Theme.margin; Edge.top: Theme.margin
            width: 420; height: 120; radius: 60
            Plate {
                objectName: "Head"
                x: 10; y: 10; width: 100; height: 100; radius: 50; kind: Theme.slot
                Picture { objectName: "head_00"; anchors { fill: parent; margins: 6 } mode: Picture.Fit }
            }
            Label { objectName: "Name"; x: 130; anchors.verticalCenter: parent.verticalCenter; width: 270; elide: true; size: Theme.large }
        }
        Plate {
            objectName: "Score"
            kind: Theme.panel
            anchors.horizontalCenter: parent.horizontalCenter
            Edge.top: Theme.margin
            width: 420; height: 120; radius: 60
            Label { anchors { left: parent.left; leftMargin: 34; verticalCenter: parent.verticalCenter } text: "倍数"; size: Theme.normal; color: Theme.textSoft }
            Label { objectName: "Text"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 40; size: Theme.huge; color: Theme.textGold; Node.pivot: Qt.point(0.5, 0.5) }
        }
        Plate {
            objectName: "Time"
            kind: Theme.orange
            Edge.right: 160; Edge.top: Theme.margin
            width: 240; height: 120; radius: 60
            Glyph { anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter } size: 56; source: "UI/Icon/Hall/hourglass" }
            Label { objectName: "Text"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 24; size: Theme.heading }
        }
        CloseButton { objectName: "btnClose"; Edge.right: 32; Edge.top: Theme.margin + 20 }

        Item {
            objectName: "fishingSiteSelf_Agate"
            anchors.horizontalCenter: parent.horizontalCenter
            Edge.bottom: 0
            width: 400; height: 220
            Plate { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } width: 400; height: 90; radius: 45; kind: Theme.panel }
            Item { objectName: "rotate"; x: 200; y: 150; Node.pivot: Qt.point(0.5, 0.5) }
        }
    }
    // The shots, texts and bursts.
    Item { objectName: "Effect"; anchors.fill: parent; Node.pivot: Qt.point(0.5, 0.5) }
    Item { objectName: "Root"; anchors.fill: parent; Node.pivot: Qt.point(0.5, 0.5) }

    Item {
        objectName: "AgateReadyUI"
        visible: false
        anchors.fill: parent
        Glow { anchors.centerIn: parent; size: 900 }
        Label { anchors.centerIn: parent; text: "准备!"; size: 160; gradientTop: "#fff6c2"; gradientBottom: "#f59a1b"; outline: "#7a3d00" }
    }
    Item {
        objectName: "AgateResultUI"
        visible: false
        anchors.fill: parent
        Scrim {}
        Rays { anchors.centerIn: parent; size: 1000 }
        PanelFrame {
            anchors.centerIn: parent
            width: 900; height: 560
            title: "挖宝结算"
            closeName: ""
            Column {
                anchors.centerIn: parent
                spacing: 40
                Label { objectName: "DoubleText"; anchors.horizontalCenter: parent.horizontalCenter; size: 110; gradientTop: "#fff6c2"; gradientBottom: "#f59a1b"; outline: "#7a3d00" }
                Plate {
                    objectName: "GoldShow"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 560; height: 110; radius: 55; kind: Theme.well
                    Glyph { x: 24; anchors.verticalCenter: parent.verticalCenter; size: 80; source: "UI/Icon/Item/Ico_Common_Gold_00" }
                    Label { objectName: "Text"; anchors.centerIn: parent; anchors.horizontalCenterOffset: 40; size: Theme.huge; color: Theme.textGold }
                }
            }
        }
    }
}
