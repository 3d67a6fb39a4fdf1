// A button that is an image too, so that code can change its picture.
import QtQuick
import Coral.Kit

PictureItem {
    property bool interactable: true
    property bool pressed: false

    Node.widget: "Button"
    greyed: !interactable
    scale: pressed ? Theme.pressedScale : 1

    Behaviour { type: "Image" }
}
