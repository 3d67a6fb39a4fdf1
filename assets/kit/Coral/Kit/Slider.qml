// A value that the player sets by dragging a handle.
import QtQuick
import Coral.Kit

Item {
    id: slider

    property alias from: bar.from
    property alias to: bar.to
    property alias value: bar.value
    property bool interactable: true
    readonly property bool draggable: true
    // The handle's middle keeps this far from both ends.
    readonly property real inset: 28

    Node.widget: "Slider"
    implicitWidth: 460
    implicitHeight: Theme.touch

    ProgressBar {
        id: bar
        x: slider.inset
        anchors.verticalCenter: parent.verticalCenter
        width: slider.width - 2 * slider.inset
        height: 28
        fillKind: slider.interactable ? Theme.green : Theme.card
    }
    Plate {
        x: bar.width * bar.fraction
        anchors.verticalCenter: parent.verticalCenter
        width: 2 * slider.inset
        height: width + lip
        radius: slider.inset
        kind: Theme.gold
        edgeWidth: 3
        lip: 4
        gloss: 0.3
        greyed: !slider.interactable
    }
}
