// The content of a scroll view that has cells only for the rows in view. Its one child is the cell's template.
import QtQuick
import Coral.Kit

Item {
    id: list

    default property Component cell
    property int columns: 1
    property real spacing: Theme.gap

    // Clear of a scroll view's bar; as wide as anything else that holds it.
    width: parent.contentWidth !== undefined ? parent.contentWidth : parent.width
    data: Behaviour {
        type: "DynamicInfinityList"
        property Component itemPrefab: list.cell
        property int columnCount: list.columns
        property size spacingSize: Qt.size(list.spacing, list.spacing)
    }
}
