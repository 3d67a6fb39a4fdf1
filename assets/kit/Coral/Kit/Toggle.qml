// A check box with a caption.
import QtQuick
import Coral.Kit

BareToggle {
    id: toggle

    property alias text: caption.text
    property alias textName: caption.objectName
    property alias textSize: caption.size

    implicitWidth: caption.x + caption.width + 12

    Plate {
        x: 12
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56
        radius: 14
        edgeWidth: 3
        kind: toggle.isOn ? Theme.green : Theme.field
        greyed: !toggle.interactable

        Label { anchors.centerIn: parent; visible: toggle.isOn; text: "✓"; size: 44; outline: Theme.green.outline }
    }
    Label { id: caption; x: 82; anchors.verticalCenter: parent.verticalCenter }
}
