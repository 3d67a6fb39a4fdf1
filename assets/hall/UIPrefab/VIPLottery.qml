import QtQuick
import Coral.Kit

Dialog {
    title: "VIP转盘"
    panelWidth: 1300
    panelHeight: 860

    Item {
        objectName: "bg"
        anchors.fill: parent

        Item {
            objectName: "Turntable"
            width: 620; height: 620
            anchors { left: parent.left; leftMargin: 80; verticalCenter: parent.verticalCenter }
            Plate { anchors.fill: parent; anchors.margins: -14; radius: 324; kind: Theme.gold; edgeWidth: 4 }
            Item {
                objectName: "Turntable"
                width: 620; height: 620
                // Ten coloured segments, one behind each prize, with lamps around the rim.
                Picture { anchors.fill: parent; source: "UI/Icon/Hall/wheel_face" }
                Item {
                    objectName: "seg0"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: 0
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg1"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -36
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg2"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -72
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg3"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -108
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg4"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -144
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg5"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -180
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg6"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -216
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg7"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -252
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg8"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -288
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
                Item {
                    objectName: "seg9"
                    width: 1; height: 1
                    x: 310; y: 310
                    rotation: -324
                    Picture { objectName: "Icon"; width: 80; height: 80; mode: Picture.Fit; x: -40; y: -250 }
                    Label { objectName: "Font"; size: Theme.small; x: -width / 2; y: -160 }
                }
            }
            Glyph { source: "UI/Icon/Hall/pointer"; size: 72; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: -40 } }
            Button {
                objectName: "ConfirmButton"
                width: 190; height: 190
                anchors.centerIn: parent
                text: ""
                Column {
                    anchors.centerIn: parent
                    Label { text: "抽奖"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
                    Row {
                        spacing: 4
                        anchors.horizontalCenter: parent.horizontalCenter
                        Picture { source: "UI/Icon/Item/Ico_Common_Diamond_00"; width: 36; height: 36; mode: Picture.Fit }
                        Label { objectName: "Font"; size: Theme.small }
                    }
                }
            }
        }

        Card {
            objectName: "Frequency"
            width: 440; height: 520
            anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            Glow { anchors.horizontalCenter: parent.horizontalCenter; y: -30; size: 300; opacity: 0.5 }
            Column {
                spacing: 24
                anchors.centerIn: parent
                Glyph { source: "UI/Icon/Hall/wheel"; size: 160; anchors.horizontalCenter: parent.horizontalCenter }
                Row {
                    spacing: 12
                    anchors.horizontalCenter: parent.horizontalCenter
                    Glyph { source: "UI/Icon/Hall/crown"; size: 64 }
                    Label { objectName: "VIPIcon"; size: Theme.heading; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
                }
                Label { objectName: "Font"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
                Label { text: "每个VIP等级每日多一次"; size: Theme.small; color: Theme.textSoft; anchors.horizontalCenter: parent.horizontalCenter }
            }
        }
    }
    Rays { objectName: "objStartEff"; visible: false; size: 700; opacity: 0.4; anchors { left: parent.left; leftMargin: 40; verticalCenter: parent.verticalCenter } }
}
