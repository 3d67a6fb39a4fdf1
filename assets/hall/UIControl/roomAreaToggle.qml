// One page of the room list: the room type's name, the page's number and the least gun value.
import QtQuick
import Coral.Kit

Tab {
    id: tab
    width: 270
    height: 130

    Behaviour { type: "ToggleHelper"; property var showWhenIsOn: [onFace]; property var hideWhenIsOn: [offFace] }
    Column {
        id: offFace
        objectName: "FaceOff"
        // Above the middle, leaving the bottom to the least gun value.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        spacing: 2
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Label { objectName: "RoomNameOff"; size: Theme.normal }
            Label { objectName: "RoomNumberOff"; size: Theme.normal }
        }
    }
    Column {
        id: onFace
        objectName: "FaceOn"
        // Shown once the tab is turned on; until then only the plain face shows.
        visible: false
        // Above the middle, leaving the bottom to the least gun value.
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        spacing: 2
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            Label { objectName: "RoomNameOn"; size: Theme.normal; color: "#7a3a00"; outline: "#fff1c0" }
            Label { objectName: "RoomNumberOn"; size: Theme.normal; color: "#7a3a00"; outline: "#fff1c0" }
        }
    }
    Label {
        objectName: "TextCondition"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
        size: Theme.small
        color: Theme.textSoft
    }
}
