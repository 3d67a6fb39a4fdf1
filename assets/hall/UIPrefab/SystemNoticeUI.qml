// The marquee. It is placed from the middle of the screen, as its position in the HotUpdate table is.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Plate {
        anchors { centerIn: parent; verticalCenterOffset: -362 }
        width: 1000
        height: 60
        radius: 30
        topColor: "#d9041638"
        bottomColor: "#d90a2a5e"
        edgeColor: "#997fd4ff"

        Glyph { x: 20; anchors.verticalCenter: parent.verticalCenter; size: 44; source: "UI/Icon/Hall/megaphone" }
        Item {
            objectName: "rectMask"
            anchors { fill: parent; leftMargin: 76; rightMargin: 26 }
            clip: true

            Item {
                objectName: "rectImgSprite"
                x: parent.width
                width: notice ? notice.width : 0
                height: parent.height

                Label { id: notice; objectName: "txtNotice"; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }
}
