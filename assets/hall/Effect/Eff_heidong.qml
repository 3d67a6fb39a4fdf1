// The black hole that swallows the fish around it.
import QtQuick
import Coral.Kit

Item {
    Sprite { id: vortex; objectName: "vortex"; source: "Art/Effect/vortex"; x: -250; y: -250; width: 500; height: 500 }
    Clips {
        initial: "Spin"
        Clip {
            name: "Spin"; length: 1.5; loop: true
            Track { target: vortex; property: "rotation"; keys: [0, -360] }
        }
    }
}
