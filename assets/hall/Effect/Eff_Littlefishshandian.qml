// The shock on a struck fish, little size.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    Sprite { id: shock; objectName: "shock"; source: "Art/Effect/shock"; x: -100; y: -100; width: 200; height: 200; scale: 0.5 }
    Clips {
        initial: "Shock"
        Clip {
            name: "Shock"; length: 0.16; loop: true
            Track { target: shock; property: "opacity"; keys: [1, 0.4, 1] }
            Track { target: shock; property: "rotation"; keys: [0, 20, 0] }
        }
    }
}
