// A round button with a glyph or a picture, and a caption that hangs below it.
import QtQuick
import Coral.Kit

Plate {
    id: button

    property alias glyph: icon.glyph
    property alias source: icon.source
    property alias iconName: icon.objectName
    property alias text: caption.text
    property alias textName: caption.objectName
    property real size: 100
    // Pictures whose drawing fills little of their square may ask for more.
    property real iconSize: size * 0.62
    property bool interactable: true
    property bool pressed: false

    Node.widget: "Button"
    kind: Theme.orb
    width: size
    height: size
    radius: size / 2
    edgeWidth: 4
    gloss: 0.25
    greyed: !interactable
    scale: pressed ? Theme.pressedScale : 1

    Glyph { id: icon; anchors.centerIn: parent; size: button.iconSize; greyed: button.greyed }
    Label { id: caption; anchors.horizontalCenter: parent.horizontalCenter; y: button.size - 10; size: 26 }
}
