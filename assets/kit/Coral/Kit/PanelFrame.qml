// A panel with a title plate and a close button. Its children fill the area inside the margins.
import QtQuick
import Coral.Kit

Plate {
    id: frame

    default property alias content: area.data
    property alias title: plate.text
    property alias titleName: plate.textName
    // Empty for a panel without a close button.
    property string closeName: "btnRelease"
    property real padding: Theme.margin

    Node.blocksPointer: true
    kind: Theme.panel
    implicitWidth: 1400
    implicitHeight: 840
    radius: 40
    edgeWidth: 6
    lip: 8

    Item {
        id: area
        anchors.fill: parent
        anchors.margins: frame.padding
        anchors.topMargin: plate.visible ? 84 : frame.padding
        anchors.bottomMargin: frame.padding + frame.lip
    }
    TitlePlate {
        id: plate
        anchors.horizontalCenter: parent.horizontalCenter
        y: -46
        visible: text !== "" || textName !== ""
    }
    CloseButton { objectName: frame.closeName; visible: frame.closeName !== ""; x: frame.width - 64; y: -26 }
}
