import QtQuick
import Coral.Kit

Dialog {
    title: "选择支付方式"
    panelWidth: 1100
    panelHeight: 760

    Plate {
        id: offer
        kind: Theme.slot
        width: parent.width; height: 120
        Label { objectName: "GoodsFont"; x: Theme.margin; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; outline: Theme.outline }
        Label {
            objectName: "MoneyFont"
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            size: Theme.heading; color: Theme.textGold; outline: Theme.outline
        }
    }
    Well {
        anchors { fill: parent; topMargin: offer.height + 24 }
        ScrollView {
            objectName: "Scroll View"
            anchors { fill: parent; margins: Theme.gap }
            // Two methods a row, so that every way to pay shows without scrolling.
            Grid { objectName: "Content"; width: parent.contentWidth; columns: 2; spacing: Theme.gap }
        }
    }

    Prefab {
        name: "payUIItem"
        Card {
            width: (parent.width - Theme.gap) / 2; height: 120
            Picture { objectName: "PayIcon"; x: 28; width: 88; height: 88; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "PayName"; x: 146; anchors.verticalCenter: parent.verticalCenter; size: Theme.large; outline: Theme.outline }
            Label {
                anchors { right: parent.right; rightMargin: 36; verticalCenter: parent.verticalCenter }
                text: "›"; size: Theme.huge; color: Theme.textGold; outline: Theme.outline
            }
        }
    }
}
