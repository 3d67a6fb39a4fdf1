// The summoning item rung in the middle of the sea, while a fish is called in.
import QtQuick
import Coral.Kit

Item {
    id: bell
    Glow { size: 420; x: -210; y: -210 }
    Glyph { id: icon; x: -90; y: -90; size: 180; source: "UI/Room/conch" }
    Clips {
        initial: "lingdang_Anim 1"
        Clip {
            name: "lingdang_Anim 1"; length: 1.6
            Track { target: icon; property: "rotation"; keys: [0, -25, 25, -18, 18, 0] }
            Track { target: bell; property: "opacity"; keys: [0, 1, 1, 1, 0]; times: [0, 0.15, 0.5, 0.85, 1] }
        }
    }
    Behaviour { type: "LiveEff"; property real liveTime: 1.6 }
}
