// The banner of a fish tide: a wave as wide as the screen rolls in from beyond its right edge and out beyond its left,
// and the words come with it.
import QtQuick
import Coral.Kit

Item {
    id: tide
    anchors.fill: parent
    // How far the wave has rolled, in screen widths from where it covers the screen: 1 beyond the right edge, -1 beyond
    // the left, at any width of screen.
    Item { id: roll; property real along: 1 }
    Picture { id: wave; objectName: "wave"; source: "Art/Effect/wave"; x: tide.width * roll.along; y: parent.height / 2 - 260; width: parent.width; height: 520; opacity: 0.8 }
    Label { id: words; anchors.centerIn: parent; text: "鱼潮来袭"; size: 96; color: "white"; outline: "#0a3576" }
    Clips {
        initial: "TideCome"
        Clip {
            name: "TideCome"; length: 2.5
            Track { target: roll; property: "along"; keys: [1, 0, 0, -1]; times: [0, 0.25, 0.75, 1] }
            Track { target: words; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.25, 0.8, 1] }
        }
    }
}
