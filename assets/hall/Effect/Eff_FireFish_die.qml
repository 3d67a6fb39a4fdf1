// Where the fire fish burst: a blast of flame that fades.
import QtQuick
import Coral.Kit

Item {
    Sprite { id: blast; objectName: "blast"; source: "Art/Effect/blast"; x: -200; y: -200; width: 400; height: 400 }
    Sprite { id: flame; objectName: "flame"; source: "Art/Effect/flame"; x: -70; y: -100; width: 140; height: 170 }
    Clips {
        initial: "Burst"
        Clip {
            name: "Burst"; length: 2
            Track { target: blast; property: "scale"; keys: [0.2, 1.2, 1.4]; times: [0, 0.3, 1] }
            Track { target: blast; property: "opacity"; keys: [1, 1, 0]; times: [0, 0.5, 1] }
            Track { target: flame; property: "scale"; keys: [0.5, 1.6, 1]; smooth: true }
        }
    }
}
