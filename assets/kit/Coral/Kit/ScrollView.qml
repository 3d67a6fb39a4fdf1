// A window onto its one child node, which the player drags along one axis.
import QtQuick
import Coral.Kit

Item {
    id: view

    property bool horizontal: false
    property bool indicator: true
    // Set by the engine: how much of the content is in view, and how far it has been scrolled.
    property real shownFraction: 1
    property real progress: 0
    // What the window says while its content shows no row; "" says nothing. The engine sets `empty`.
    property string emptyText: ""
    property bool empty: false
    // While a vertical view shows its bar, it keeps a strip at its right side for it: content that fills the view's
    // width takes `contentWidth`, and the bar never stands over it.
    readonly property real barRoom: indicator && !horizontal && shownFraction < 1 ? 12 : 0
    readonly property real contentWidth: width - barRoom

    Node.widget: "ScrollView"
    clip: true

    Rectangle {
        readonly property real track: view.horizontal ? view.width : view.height
        readonly property real length: Math.max(48, track * view.shownFraction)
        readonly property real start: (track - length) * view.progress

        visible: view.indicator && view.shownFraction < 1
        x: view.horizontal ? start : view.width - width - 2
        y: view.horizontal ? view.height - height - 2 : start
        z: 1000
        width: view.horizontal ? length : 6
        height: view.horizontal ? 6 : length
        radius: 3
        color: "#99d2f2ff"
    }

    Label {
        visible: view.empty && view.emptyText !== ""
        anchors.centerIn: parent
        text: view.emptyText
        size: Theme.large
        color: Theme.textSoft
    }
}
