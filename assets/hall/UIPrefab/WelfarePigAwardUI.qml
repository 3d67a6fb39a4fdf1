import QtQuick
import Coral.Kit

Dialog {
    title: "砸金猪结果"
    panelWidth: 1000
    panelHeight: 820

    Well {
        anchors { fill: parent; bottomMargin: 110 }
        ScrollView {
            anchors { fill: parent; margins: Theme.gap }
            Column { objectName: "Content"; width: parent.contentWidth; spacing: Theme.gap }
        }
    }
    Row {
        spacing: 16
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 }
        Label { text: "共获得"; size: Theme.large; anchors.verticalCenter: parent.verticalCenter }
        Glyph { source: "Art/coin"; size: 56; anchors.verticalCenter: parent.verticalCenter }
        Label { objectName: "TxtTotal"; size: Theme.heading; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
    }

    Prefab {
        name: "awardItem"
        Card {
            PictureButton {
                objectName: "PigIcon"
                source: "UI/Icon/Hall/pig"
                width: 110
                height: 110
                interactable: false
                anchors { left: parent.left; leftMargin: 24; verticalCenter: parent.verticalCenter }
            }
            Row {
                objectName: "StarRoot"
                spacing: 6
                x: 160
                anchors.verticalCenter: parent.verticalCenter
                Glyph { objectName: "star0"; source: "UI/Icon/Hall/star"; size: 48 }
                Glyph { objectName: "star1"; source: "UI/Icon/Hall/star"; size: 48 }
                Glyph { objectName: "star2"; source: "UI/Icon/Hall/star"; size: 48 }
                Glyph { objectName: "star3"; source: "UI/Icon/Hall/star"; size: 48 }
            }
            Label {
                objectName: "Font"
                size: Theme.heading
                color: Theme.textGold
                anchors { right: parent.right; rightMargin: 40; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
