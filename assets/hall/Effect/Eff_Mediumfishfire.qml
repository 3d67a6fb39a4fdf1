// The fire on a burning fish, medium size.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    Sprite { id: flame; objectName: "flame"; source: "Art/Effect/flame"; x: -70; y: -100; width: 140; height: 170; scale: 0.8; transformOrigin: Item.Bottom }
    Clips {
        initial: "Burn"
        Clip {
            name: "Burn"; length: 0.5; loop: true
            Track { target: flame; property: "scale"; keys: [0.8, 0.96, 0.8]; smooth: true }
        }
    }
}
