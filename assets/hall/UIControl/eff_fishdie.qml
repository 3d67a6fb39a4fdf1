// The flash of a big special fish's death.
import QtQuick
import Coral.Kit

Item {
    id: flash
    Picture { id: burst; source: "Art/Effect/blast"; x: -210; y: -210; width: 420; height: 420 }
    Picture { source: "Art/Effect/ring"; x: -210; y: -210; width: 420; height: 420 }
    Clips {
        initial: "Flash"
        Clip {
            name: "Flash"; length: 0.7
            Track { target: flash; property: "scale"; keys: [0.3, 1.2, 1.4] }
            Track { target: flash; property: "opacity"; keys: [1, 1, 0] }
        }
    }
    Behaviour { type: "LiveEff"; property real liveTime: 0.7 }
}
