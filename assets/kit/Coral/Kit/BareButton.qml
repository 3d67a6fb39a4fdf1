// A button that looks like whatever is put into it.
import QtQuick
import Coral.Kit

Item {
    property bool interactable: true
    property bool pressed: false

    Node.widget: "Button"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.55
    scale: pressed ? Theme.pressedScale : 1
}
