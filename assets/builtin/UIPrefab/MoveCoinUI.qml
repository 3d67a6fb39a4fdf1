// Two waves of coins, each just off one side of the screen.
import QtQuick
import Coral.Kit

Item {
    component Wave: Item {
        id: wave

        readonly property int columns: 7
        readonly property int rows: 15

        visible: false
        anchors.verticalCenter: parent.verticalCenter
        width: 1080
        height: 1920

        Repeater {
            model: wave.columns * wave.rows

            Picture {
                required property int index
                readonly property int row: index / wave.columns
                // An even spread that shows no pattern.
                readonly property real chance: index * 0.618 % 1

                source: "Art/coin"
                x: 70 + index % wave.columns * 112 + 70 * Math.sin(row * 0.8) + 40 * chance
                y: row * 128 - 50 * (index * 0.377 % 1)
                width: 170
                height: 170
                scale: 0.7 + 0.4 * chance
                rotation: 360 * chance
            }
        }
    }

    anchors.fill: parent

    Wave { objectName: "MoveL"; x: -width }
    Wave { objectName: "MoveR"; x: parent.width }
}
