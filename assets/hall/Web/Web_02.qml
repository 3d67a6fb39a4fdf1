// The net where a bullet of cannon 3 ends: it opens, holds and fades, then goes back to the pool.
import QtQuick
import Coral.Kit

Item {
    Node.batched: true
    id: net
    Behaviour { type: "LiveEff"; property real liveTime: 0.7 }

    Sprite { id: mesh; objectName: "mesh"; source: "Art/Bullet/net_02"; x: -92; y: -92; width: 184; height: 184 }

    Clips {
        initial: "Open"
        Clip {
            name: "Open"; length: 0.7
            Track { target: mesh; property: "scale"; keys: [0.3, 1.12, 1, 1]; times: [0, 0.3, 0.5, 1] }
            Track { target: mesh; property: "opacity"; keys: [0.6, 1, 1, 0]; times: [0, 0.2, 0.7, 1] }
        }
    }
}
