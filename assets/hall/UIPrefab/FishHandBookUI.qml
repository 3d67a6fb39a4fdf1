import QtQuick
import Coral.Kit

Dialog {
    title: "鱼类图鉴"
    panelWidth: 1560
    panelHeight: 940

    Row {
        spacing: 20
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        ToggleGroup {}
        Tab { objectName: "togPicPage0"; text: "普通鱼"; isOn: true }
        Tab { objectName: "togPicPage1"; text: "奖金鱼" }
        Tab { objectName: "togPicPage2"; text: "特殊鱼" }
    }

    Well {
        id: sea
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 108; bottom: parent.bottom }
        // The pictures are placed about the middle.
        Item {
            objectName: "rectFishContent"
            width: 1; height: 1
            anchors.centerIn: parent
            Prefab {
                name: "fishBookItem"
                Item {
                    width: 160; height: 190
                    Node.pivot: Qt.point(0.5, 0.5)
                    BareToggle {
                        objectName: "togFishPicType0"
                        anchors.fill: parent
                        interactable: false
                        Plate { anchors.fill: parent; topColor: "#e9f6ff"; bottomColor: "#9fd2ff"; edgeColor: "#0057b7"; edgeWidth: 4; visible: parent.isOn }
                    }
                    BareToggle {
                        objectName: "togFishPicType1"
                        anchors.fill: parent
                        interactable: false
                        Plate { anchors.fill: parent; topColor: "#fff4d6"; bottomColor: "#ffc96b"; edgeColor: "#903f01"; edgeWidth: 4; visible: parent.isOn }
                    }
                    BareToggle {
                        objectName: "togFishPicType2"
                        anchors.fill: parent
                        interactable: false
                        Plate { anchors.fill: parent; topColor: "#f6e9ff"; bottomColor: "#d2a6ff"; edgeColor: "#6700a6"; edgeWidth: 4; visible: parent.isOn }
                    }
                    Item {
                        width: 140; height: 110
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                        Picture { objectName: "imgFishIcon"; anchors.centerIn: parent; scale: Math.min(1, 140 / Math.max(1, width), 110 / Math.max(1, height)) }
                    }
                    Label { objectName: "txtFishName"; size: Theme.small; outline: "#ffffff"; width: 150; fit: true; align: Text.AlignHCenter; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 } }
                    Label { objectName: "txtMultiple"; size: Theme.small; outline: "#ffffff"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 } }
                }
            }
        }
        Item {
            objectName: "rectLRPage"
            anchors.fill: parent
            RoundIconButton { objectName: "btnPageLeft"; source: "UI/Icon/Hall/arrow_left"; size: 84; kind: Theme.gold; anchors { left: parent.left; leftMargin: 4; verticalCenter: parent.verticalCenter } }
            RoundIconButton { objectName: "btnPageRight"; source: "UI/Icon/Hall/arrow_right"; size: 84; kind: Theme.gold; anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter } }
        }
    }

    // A fish's story, over the pictures; a tap closes it.
    BareButton {
        objectName: "Details"
        anchors.fill: sea
        Scrim {}
        PanelFrame {
            closeName: ""
            // As tall as the story, so that a short one leaves no empty half.
            width: 900; height: Math.max(320, story.height + 160)
            anchors.centerIn: parent
            Column {
                id: story
                spacing: 20
                width: 800
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }
                Label { objectName: "Name"; size: Theme.heading; color: Theme.textGold; anchors.horizontalCenter: parent.horizontalCenter }
                Label { objectName: "Function"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
                Label { objectName: "Text"; width: 800; wrap: true; align: Text.AlignHCenter; size: Theme.normal }
            }
        }
    }
}
