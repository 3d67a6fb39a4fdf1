// The spark that the fish king sends to each fish it takes.
import QtQuick
import Coral.Kit

Item {
    Sprite { id: star; objectName: "star"; source: "Art/Effect/star"; x: -50; y: -50; width: 100; height: 100 }
    Clips {
        initial: "Spin"
        Clip {
            name: "Spin"; length: 0.6; loop: true
            Track { target: star; property: "rotation"; keys: [0, 360] }
        }
    }
}
