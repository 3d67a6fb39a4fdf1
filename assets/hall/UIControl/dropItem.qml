// An item dropped by a catch: it falls in, shows its name and count, and flies to the seat.
import QtQuick
import Coral.Kit

Item {
    id: drop
    Glow { objectName: "BackEffect"; visible: false; size: 220; x: -110; y: -110 }
    Picture { objectName: "PropIcon"; x: -50; y: -50; width: 100; height: 100; source: "UI/Icon/Item/Ico_Common_Gold_00" }
    Label { objectName: "Font"; x: -150; y: 52; width: 300; align: Text.AlignHCenter; size: Theme.small; text: "" }
    Clips {
        initial: "In"
        Clip { name: "In"; length: 0.5; Track { target: drop; property: "scale"; keys: [0.2, 1.25, 1]; times: [0, 0.6, 1]; smooth: true } }
    }
    Behaviour { type: "DropItem" }
}
