import QtQuick
import Coral.Kit

// The daily packages: one tab a package on the left, its price, rewards and buy button on the right.
Dialog {
    title: "每日礼包"
    panelWidth: 1500
    panelHeight: 880

    Item {
        objectName: "Content_ChargeDaily"
        anchors.fill: parent

        Column {
            id: tabs
            objectName: "TabButton"
            spacing: 16
            ToggleGroup {}
            Tab { objectName: "togDaily1"; text: "6元礼包" }
            Tab { objectName: "togDaily2"; text: "30元礼包" }
            Tab { objectName: "togDaily3"; text: "68元礼包" }
        }

        Item {
            anchors { fill: parent; leftMargin: tabs.width + 28 }

            Plate {
                objectName: "Title"
                kind: Theme.slot
                width: parent.width; height: 130
                Row {
                    anchors.centerIn: parent
                    spacing: 14
                    Glyph { objectName: "Icon"; size: 84; source: "UI/Icon/Item/Ico_Common_Diamond_00"; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: "每日限购一次 只需"; size: Theme.heading; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    Label { objectName: "Text"; size: Theme.huge; gradientTop: "#ffe98a"; gradientBottom: "#f59a1b"; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                    Label { text: "元"; size: Theme.heading; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                }
            }
            Well {
                anchors { fill: parent; topMargin: 154; bottomMargin: 130 }
                Grid {
                    objectName: "ItemParent"
                    anchors.centerIn: parent
                    columns: 4
                    columnSpacing: 80
                    rowSpacing: 70
                }
            }
            Button {
                objectName: "btnBuy"
                textName: "Text"
                width: 380; height: 100
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                Picture { objectName: "IconPrice"; visible: false; width: 56; height: 56; x: (parent.width + parent.textWidth) / 2 + 6; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Prefab {
        name: "packageItem"
        ItemCell { size: 150; iconName: "icon"; countName: "txtCount"; captionName: "txtName" }
    }
}
