// A bar that code fills, either as a slider or through the image of its fill.
import QtQuick
import Coral.Kit

Plate {
    id: bar

    property real from: 0
    property real to: 1
    property real value: 0
    readonly property real fraction: to > from ? (value - from) / (to - from) : 0
    property alias fillName: fill.objectName
    property alias fillKind: fill.kind
    property alias text: caption.text
    property alias textName: caption.objectName
    property bool interactable: true
    readonly property bool draggable: false

    Node.widget: "Slider"
    kind: Theme.field
    edgeColor: "#2a6cb8"
    implicitWidth: 400
    implicitHeight: 38
    radius: height / 2

    Plate {
        id: fill
        anchors.fill: parent
        anchors.margins: 3
        kind: Theme.green
        radius: height / 2
        edgeWidth: 0
        gloss: 0.3
        fillAmount: bar.fraction
    }
    Label { id: caption; anchors.centerIn: parent; size: Theme.small }
}
