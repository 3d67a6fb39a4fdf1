// The rooms of one room type: the pages above, ten rooms of the chosen page below.
import QtQuick
import Coral.Kit

Dialog {
    title: "选择房间"
    panelWidth: 1500
    panelHeight: 940

    ScrollView {
        objectName: "ScrollToggle"
        horizontal: true
        width: parent.width
        height: 140
        Row {
            objectName: "LayoutToggle"
            spacing: Theme.gap
            ToggleGroup {}
        }
    }
    Well {
        anchors { fill: parent; topMargin: 156 }
        ScrollView {
            objectName: "ScrollRoom"
            anchors { fill: parent; margins: Theme.gap }
            Grid {
                objectName: "LayoutRoom"
                columns: 2
                spacing: Theme.gap
            }
        }
    }
}
