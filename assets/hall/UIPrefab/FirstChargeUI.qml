import QtQuick
import Coral.Kit

// The first-recharge package: the price above, the rewards in a grid, the buy button below.
Dialog {
    title: "首充礼包"
    panelWidth: 1300
    panelHeight: 860

    Item {
        objectName: "Content_FirstCharge"
        anchors.fill: parent

        Plate {
            objectName: "Title"
            kind: Theme.slot
            width: parent.width; height: 130
            Row {
                anchors.centerIn: parent
                spacing: 14
                Glyph { objectName: "IconWarhead"; size: 84; source: "UI/Icon/Hall/gift"; anchors.verticalCenter: parent.verticalCenter }
                Label { text: "首次充值仅需"; size: Theme.heading; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "Text"; size: Theme.huge; gradientTop: "#ffe98a"; gradientBottom: "#f59a1b"; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { text: "元，超值大礼送不停"; size: Theme.heading; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            }
        }
        Well {
            anchors { fill: parent; topMargin: 154; bottomMargin: 130 }
            Grid {
                objectName: "ItemParent"
                anchors.centerIn: parent
                columns: 4
                columnSpacing: 90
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

    Prefab {
        name: "packageItem"
        ItemCell { size: 150; iconName: "icon"; countName: "txtCount"; captionName: "txtName" }
    }
}
