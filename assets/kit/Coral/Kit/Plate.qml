// A rounded, shaded plate: what panels, cards and buttons are made of.
import QtQuick
import Coral.Kit

PlateItem {
    property var kind: Theme.card

    Node.widget: "Image"
    topColor: kind.top
    bottomColor: kind.bottom
    edgeColor: kind.edge
    lipColor: kind.lip
    edgeWidth: 2
    radius: 20
}
