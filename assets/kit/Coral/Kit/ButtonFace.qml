// The glossy plate and the caption that buttons and tabs share.
import QtQuick
import Coral.Kit

Plate {
    id: face

    property alias text: caption.text
    property alias textName: caption.objectName
    property alias textSize: caption.size
    // How wide the caption's text is, so that a picture can stand right after it.
    readonly property alias textWidth: caption.implicitWidth
    property bool interactable: true
    property bool pressed: false

    implicitWidth: 230
    implicitHeight: 88
    radius: height / 2
    edgeWidth: 3
    lip: 6
    gloss: 0.3
    greyed: !interactable
    scale: pressed ? Theme.pressedScale : 1

    Label {
        id: caption
        x: 18
        width: face.width - 2 * x
        height: face.height - face.lip
        align: Text.AlignHCenter
        fit: true
        size: Theme.large
        color: face.greyed ? Theme.text : face.kind.ink
        outline: face.greyed ? "#4a5568" : face.kind.outline
    }
}
