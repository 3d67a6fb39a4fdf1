// Labels side by side, for a table. They share the width by their weights.
import QtQuick
import Coral.Kit

Row {
    id: row

    property var names: []
    property var texts: []
    property var weights: []
    property int size: Theme.normal
    property color color: Theme.text
    readonly property int count: Math.max(names.length, texts.length)
    readonly property real totalWeight: weights.length ? weights.reduce((sum, weight) => sum + weight) : count

    Repeater {
        model: row.count

        Label {
            required property int index

            objectName: row.names[index] ?? ""
            text: row.texts[index] ?? ""
            width: row.width * (row.weights[index] ?? 1) / row.totalWeight
            height: row.height
            align: Text.AlignHCenter
            fit: true
            size: row.size
            color: row.color
        }
    }
}
