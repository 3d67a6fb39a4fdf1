// The sea behind a whole screen, with rising bubbles. Its water is opaque: what lies under it is not drawn.
import QtQuick
import Coral.Kit

Picture {
    id: sea

    property int bubbles: 14
    // Runs from 0 to 1 again and again; each bubble rises a whole number of times meanwhile.
    property alias phase: field.phase

    anchors.fill: parent
    source: "Art/sea"
    mode: Picture.Crop
    Node.cover: Node.Opaque

    BubblesItem {
        id: field

        anchors.fill: parent

        NumberAnimation on phase { from: 0; to: 1; duration: 60000; loops: Animation.Infinite; running: sea.visible }

        Repeater {
            model: sea.bubbles

            Plate {
                required property int index

                width: 12 + index * 7 % 20
                height: width
                topColor: "#40ffffff"
                bottomColor: "#10ffffff"
                edgeColor: "#66ffffff"
            }
        }
    }
}
