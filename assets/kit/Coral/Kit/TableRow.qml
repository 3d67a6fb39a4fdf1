// A row of a table: one label a column.
import QtQuick
import Coral.Kit

Card {
    property alias names: columns.names
    property alias texts: columns.texts
    property alias weights: columns.weights
    property alias textSize: columns.size
    property alias textColor: columns.color

    implicitHeight: 80
    radius: 14

    Columns { id: columns; anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap } }
}
