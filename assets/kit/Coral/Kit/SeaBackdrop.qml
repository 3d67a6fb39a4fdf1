// The sea behind a whole screen, with rising bubbles.
import QtQuick
import Coral.Kit

Picture {
    id: sea

    property int bubbles: 14
    // Runs from 0 to 1 again and again; each bubble rises a whole number of times meanwhile.
    property real phase: 0

    anchors.fill: parent
    source: "Art/sea"
    mode: Picture.Crop

    NumberAnimation on phase { from: 0; to: 1; duration: 60000; loops: Animation.Infinite; running: sea.visible }

    Repeater {
        model: sea.bubbles

        Plate {
            required property int index
            readonly property real risen: (sea.phase * (3 + index % 4) + index * 0.37) % 1

            x: sea.width * ((index * 0.618 + 0.05) % 1) + 14 * Math.sin(risen * 18 + index)
            y: (sea.height + height) * (1 - risen) - height
            width: 12 + index * 7 % 20
            height: width
            topColor: "#40ffffff"
            bottomColor: "#10ffffff"
            edgeColor: "#66ffffff"
        }
    }
}
