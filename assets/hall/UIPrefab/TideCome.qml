// The banner of a fish tide: a wave rolls across and the words come with it.
import QtQuick
import Coral.Kit

Item {
    id: tide
    anchors.fill: parent
    Picture { id: wave; source: "Art/Effect/wave"; y: parent.height / 2 - 260; width: parent.width; height: 520; opacity: 0.8 }
    Label { id: words; anchors.centerIn: parent; text: "鱼潮来袭"; size: 96; color: "white"; outline: "#0a3576" }
    Clips {
        initial: "TideCome"
        Clip {
            name: "TideCome"; length: 2.5
            Track { target: wave; property: "x"; keys: [1920, 0, 0, -1920]; times: [0, 0.25, 0.75, 1] }
            Track { target: words; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.25, 0.8, 1] }
        }
    }
}
