import QtQuick
import Coral.Kit

Dialog {
    title: "游戏公告"
    panelWidth: 1240
    panelHeight: 800

    Label {
        id: heading
        objectName: "txtNoticTitle"
        width: parent.width
        height: 64
        align: Text.AlignHCenter
        fit: true
        size: Theme.heading
        color: Theme.textGold
    }
    Well {
        anchors { fill: parent; topMargin: (heading ? heading.height : 64) + Theme.gap; bottomMargin: 56 }

        ScrollView {
            objectName: "scrollContent"
            anchors { fill: parent; margins: 28 }

            Label { objectName: "txtContent"; width: parent.width - Theme.gap; wrap: true; bold: false; size: Theme.large; lineHeight: 1.5 }
        }
    }
    Label {
        objectName: "txtTime"
        anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom }
        color: Theme.textSoft
    }
}
