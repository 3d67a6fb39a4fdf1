// A whole screen: a panel in the middle of a scrim. Its children fill the panel's inner area. The panel keeps its size
// on any screen it fits, and shrinks whole, keeping its shape, on one too narrow for it (4:3). It stands in the middle
// of the safe area, clear of the window's insets.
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
    // Shrunk whole where the safe area is too small for the panel. A named panel is a node, whose scale the code owns
    // from its creation on: the shrinking lies on an unnamed item around it, so that it grows again with the window.
    Item {
        // Room left between the panel and the screen's sides, and above and below it, when it has to shrink.
        readonly property real margin: 24

        anchors.centerIn: parent
        anchors.horizontalCenterOffset: (SafeArea.left - SafeArea.right) / 2
        anchors.verticalCenterOffset: 16 + (SafeArea.top - SafeArea.bottom) / 2
        width: frame.width
        height: frame.height
        scale: Math.min(1, (SafeArea.width - 2 * margin) / width, (SafeArea.height - 2 * margin) / (height + 32))

        PanelFrame { id: frame }
    }
}
