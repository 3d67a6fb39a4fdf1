// Blocks the pointer at once, but fades in, so that a quick reply makes nothing flash.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    Scrim { color: "transparent" }
    Clips {
        initial: "fadeIn"
        Clip {
            name: "fadeIn"; length: 0.6
            Track { target: shade; property: "opacity"; keys: [0, 0.05, 1]; times: [0, 0.6, 1] }
        }
    }
    Item {
        id: shade
        anchors.fill: parent
        opacity: 0

        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.6 }
        Item {
            anchors.centerIn: parent

            NumberAnimation on rotation { from: 0; to: 360; duration: 1400; loops: Animation.Infinite }

            Repeater {
                model: 10

                Plate {
                    required property int index

                    x: 88 * Math.cos(index * Math.PI / 5) - width / 2
                    y: 88 * Math.sin(index * Math.PI / 5) - height / 2
                    width: 14 + 2.4 * index
                    height: width
                    radius: width / 2
                    opacity: 0.3 + 0.07 * index
                    kind: Theme.blue
                }
            }
        }
        Picture { anchors.centerIn: parent; width: 120; height: 96; mode: Picture.Fit; source: "UI/HandBook/Tang" }
        Label { anchors { centerIn: parent; verticalCenterOffset: 150 } text: "请稍候…"; size: Theme.large }
    }
}
