// The banner of a boss that leaves without being caught; it fades in and out by itself.
import QtQuick
import Coral.Kit

Item {
    Item {
        id: banner
        // Below the blood bar of a boss that may still be in the room.
        y: -60
        Plate {
            objectName: "plate"
            x: -420; y: -60; width: 840; height: 120
            kind: Theme.red; radius: 60; edgeWidth: 4; gloss: 0.3
            Label { objectName: "txtFishName"; anchors.centerIn: parent; text: ""; size: Theme.heading; color: Theme.text }
        }
    }
    Clips {
        initial: "Show"
        Clip {
            name: "Show"; length: 3
            Track { target: banner; property: "opacity"; keys: [0, 1, 1, 0]; times: [0, 0.15, 0.8, 1] }
            Track { target: banner; property: "scale"; keys: [0.6, 1.05, 1, 1]; times: [0, 0.15, 0.25, 1] }
        }
    }
}
