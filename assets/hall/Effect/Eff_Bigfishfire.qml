// The fire on a burning fish, big size.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    Sprite { id: flame; objectName: "flame"; source: "Art/Effect/flame"; x: -70; y: -100; width: 140; height: 170; scale: 1.2; transformOrigin: Item.Bottom }
    Clips {
        initial: "Burn"
        Clip {
            name: "Burn"; length: 0.5; loop: true
            Track { target: flame; property: "scale"; keys: [1.2, 1.44, 1.2]; smooth: true }
        }
    }
}
