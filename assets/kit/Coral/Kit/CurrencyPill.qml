// An amount beside the icon of its currency.
import QtQuick
import Coral.Kit

Plate {
    id: pill

    property alias source: icon.source
    property alias glyph: icon.glyph
    property alias text: amount.text
    property alias textName: amount.objectName
    property alias textColor: amount.color
    // Room kept free at the right end, for a button.
    property real rightPadding: 18

    kind: Theme.field
    implicitWidth: 260
    implicitHeight: 52
    radius: height / 2

    Glyph { id: icon; x: -6; anchors.verticalCenter: parent.verticalCenter; size: pill.height + 8; source: "Art/coin" }
    Label {
        id: amount
        anchors { fill: parent; leftMargin: pill.height + 6; rightMargin: pill.rightPadding }
        align: Text.AlignHCenter
        fit: true
        color: Theme.textGold
    }
}
