import QtQuick
import Coral.Kit

// The month card: its daily rewards, the days left, the description and the one button that buys or fetches.
Dialog {
    title: "月卡"
    panelWidth: 1300
    panelHeight: 880

    Item {
        objectName: "Content_MonthCard"
        anchors.fill: parent

        Plate {
            kind: Theme.slot
            width: parent.width; height: 150
            Glyph { x: 24; size: 100; source: "UI/Icon/Hall/calendar"; anchors.verticalCenter: parent.verticalCenter }
            Label {
                objectName: "TextDescribe"
                x: 150; width: parent.width - 180
                anchors.verticalCenter: parent.verticalCenter
                size: Theme.normal; outline: Theme.outline; wrap: true
            }
        }
        Label {
            x: 0; y: 170
            text: "每日可领取："; size: Theme.large; color: Theme.textGold; outline: Theme.outline
        }
        Well {
            anchors { fill: parent; topMargin: 224; bottomMargin: 130 }
            Grid {
                objectName: "ItemParent"
                anchors.centerIn: parent
                columns: 4
                columnSpacing: 90
                rowSpacing: 70
            }
        }
        Row {
            objectName: "VIPCountDown"
            visible: false
            anchors { left: parent.left; bottom: parent.bottom; bottomMargin: 26 }
            spacing: 8
            Label { text: "剩余"; size: Theme.large; outline: Theme.outline }
            Label { objectName: "Text"; size: Theme.large; color: Theme.textGreen; outline: Theme.outline }
            Label { text: "天"; size: Theme.large; outline: Theme.outline }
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
