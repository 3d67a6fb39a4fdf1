// A bolt between two fish: the code stretches it from one to the other.
import QtQuick
import Coral.Kit

Item {
    width: 260; height: 64
    Sprite { id: beam; objectName: "beam"; source: "Art/Effect/beam"; anchors.fill: parent }
    Clips {
        initial: "Flicker"
        Clip {
            name: "Flicker"; length: 0.2; loop: true
            Track { target: beam; property: "opacity"; keys: [1, 0.6, 1] }
        }
    }
}
