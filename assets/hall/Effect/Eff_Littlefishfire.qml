// The fire on a burning fish, little size.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    Sprite { id: flame; objectName: "flame"; source: "Art/Effect/flame"; x: -70; y: -100; width: 140; height: 170; scale: 0.5; transformOrigin: Item.Bottom }
    Clips {
        initial: "Burn"
        Clip {
            name: "Burn"; length: 0.5; loop: true
            Track { target: flame; property: "scale"; keys: [0.5, 0.60, 0.5]; smooth: true }
        }
    }
}
