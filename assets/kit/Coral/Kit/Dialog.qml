// A whole screen: a panel in the middle of a scrim. Its children fill the panel's inner area. The panel keeps its size
// on any screen it fits, and shrinks whole, keeping its shape, on one too small for it (SafeCentre): it stands in the
// middle of the safe area, clear of the window's insets.
import QtQuick
import Coral.Kit

Item {
    default property alias content: frame.content
    property alias title: frame.title
    property alias titleName: frame.titleName
    property alias closeName: frame.closeName
    property alias panelName: frame.objectName
    property alias panelWidth: frame.width
    property alias panelHeight: frame.height
    property alias padding: frame.padding

    anchors.fill: parent

    Scrim {}
    SafeCentre {
        PanelFrame { id: frame }
    }
}
