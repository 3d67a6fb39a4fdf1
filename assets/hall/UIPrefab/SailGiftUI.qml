import QtQuick
import Coral.Kit

// The starter gift: up to three items large, four to six small.
Dialog {
    title: "新手礼包"
    // Taken, not closed: its one button is the release.
    closeName: ""
    panelWidth: 1300
    panelHeight: 800

    Rays { anchors.centerIn: parent; size: 900 }
    Well {
        anchors { fill: parent; bottomMargin: 120 }
        Row { objectName: "GiftGridBig"; anchors.centerIn: parent; spacing: 120 }
        Grid { objectName: "GiftGridSmall"; visible: false; anchors.centerIn: parent; columns: 3; columnSpacing: 110; rowSpacing: 90 }
    }
    Button {
        objectName: "btnRelease"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 300
        text: "收下"
    }

    Prefab {
        name: "GiftItemBig"
        Plate {
            kind: Theme.slot; width: 240; height: 300
            Glyph { objectName: "Icon"; size: 170; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } }
            Label { objectName: "Count"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 200 }
                size: Theme.large; color: Theme.textGold; outline: Theme.outline }
            Label { objectName: "Name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
                size: Theme.normal; outline: Theme.outline }
        }
    }
    Prefab {
        name: "GiftItemSmall"
        Plate {
            kind: Theme.slot; width: 200; height: 210
            Glyph { objectName: "Icon"; size: 110; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 14 } }
            Label { objectName: "Count"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 128 }
                size: Theme.normal; color: Theme.textGold; outline: Theme.outline }
            Label { objectName: "Name"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 8 }
                size: Theme.small; outline: Theme.outline }
        }
    }
}
