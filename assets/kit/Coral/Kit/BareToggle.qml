// A toggle that looks like whatever is put into it; bind the looks to `isOn`.
import QtQuick
import Coral.Kit

Item {
    property bool isOn: false
    property bool interactable: true
    property bool pressed: false

    Node.widget: "Toggle"
    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    opacity: interactable ? 1 : 0.55
}
