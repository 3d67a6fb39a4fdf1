// The flash of a smaller special fish's death.
import QtQuick
import Coral.Kit

Item {
    id: flash
    Picture { id: burst; source: "Art/Effect/blast"; x: -130; y: -130; width: 260; height: 260 }
    Picture { source: "Art/Effect/ring"; x: -130; y: -130; width: 260; height: 260 }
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
