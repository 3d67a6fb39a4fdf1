import QtQuick
import Coral.Kit

Dialog {
    title: "炮台锻造"
    panelWidth: 1500
    panelHeight: 900

    // The cannon as it is now, and what forging gives.
    Well {
        id: stand
        width: 520
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        Glow { size: 420; opacity: 0.6; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } }
        Item {
            objectName: "rectPao"
            width: 1; height: 1
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 250 }
        }
        Column {
            spacing: 14
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
            Row {
                spacing: 8
                anchors.horizontalCenter: parent.horizontalCenter
                Label { text: "当前炮倍"; size: Theme.normal; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "txtCurrentGunValue"; size: Theme.heading; color: Theme.textGold }
            }
            Label { objectName: "txtCapacityDesc"; size: Theme.normal; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }

    // The next level, its materials and the crystal.
    Card {
        anchors { left: stand.right; leftMargin: Theme.gap; right: parent.right; top: parent.top; bottom: parent.bottom }
        height: parent.height
        TitlePlate {
            kind: Theme.purple
            width: 520
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
            Label { objectName: "txtNextGunValue"; size: Theme.large; anchors.centerIn: parent }
        }
        Item {
            objectName: "rectItemParent"
            width: 1; height: 1
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 220 }
            Prefab {
                name: "itemInfo"
                ItemCell {
                    Node.pivot: Qt.point(0.5, 0.5)
                    Plate { objectName: "Bg"; kind: Theme.slot; anchors.fill: parent; visible: false }
                }
            }
        }
        Label {
            objectName: "txtTips"
            size: Theme.small
            color: Theme.textSoft
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 360 }
        }
        Well {
            height: 150
            anchors { left: parent.left; right: parent.right; margins: 30; top: parent.top; topMargin: 420 }
            Plate {
                kind: Theme.slot
                width: 110; height: 110
                anchors { left: parent.left; leftMargin: 20; verticalCenter: parent.verticalCenter }
                Picture { objectName: "imgSuccessItemIcon"; width: 86; height: 86; mode: Picture.Fit; anchors.centerIn: parent }
                Label { objectName: "txtSuccessItemCount"; size: Theme.small; anchors { right: parent.right; rightMargin: 8; bottom: parent.bottom } }
            }
            Label {
                objectName: "txtSuccessItemTips"
                size: Theme.normal
                lineHeight: 1.2
                anchors { left: parent.left; leftMargin: 150; verticalCenter: parent.verticalCenter }
            }
            Toggle { objectName: "togChoose"; text: "使用"; anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.verticalCenter } }
        }
        Button {
            objectName: "btnForge"
            text: "锻造"
            width: 300
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 30 }
        }
    }
}
