// The flash where a piercing bullet of cannon 6 hits a fish: it opens, holds and fades, then goes back to the pool.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: net
    Behaviour { type: "LiveEff"; property real liveTime: 0.5 }

    Sprite { id: mesh; objectName: "mesh"; source: "Art/Bullet/pierce_05"; x: -76; y: -88; width: 152; height: 176 }

    Clips {
        initial: "Open"
        Clip {
            name: "Open"; length: 0.5
            Track { target: mesh; property: "scale"; keys: [0.3, 1.12, 1, 1]; times: [0, 0.3, 0.5, 1] }
            Track { target: mesh; property: "opacity"; keys: [0.6, 1, 1, 0]; times: [0, 0.2, 0.7, 1] }
        }
    }
}
