// Holds its one child, a panel, in the middle of the safe area, clear of the window's insets. The panel keeps its size
// on any screen it fits, and shrinks whole, keeping its shape, where the safe area is too small for it (4:3, or a phone's
// notch and rounded corners). A named panel is a node, whose scale the code owns from its creation on: the shrinking
// lies on this unnamed item around it, so that it grows again with the window.
import QtQuick
import Coral.Kit

Item {
    // Room left between the panel and the safe area's sides, and above and below it, when it has to shrink.
    readonly property real margin: 24
    // What stands out above the panel, its title plate, is given room as well.
    property real above: 32
    readonly property Item panel: children.length > 0 ? children[0] : null
    // Its scale fits the panel to the window and stays while the window keeps its size: what it holds is drawn at the
    // density it is shown at.
    readonly property bool fitsWindow: true

    anchors.centerIn: parent
    anchors.horizontalCenterOffset: (SafeArea.left - SafeArea.right) / 2
    anchors.verticalCenterOffset: above / 2 + (SafeArea.top - SafeArea.bottom) / 2
    width: panel ? panel.width : 0
    height: panel ? panel.height : 0
    scale: width > 0 && height > 0
           ? Math.min(1, (SafeArea.width - 2 * margin) / width, (SafeArea.height - 2 * margin) / (height + above)) : 1
}
