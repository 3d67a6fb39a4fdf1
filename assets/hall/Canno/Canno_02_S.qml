// A clone barrel of cannon 3 without a mount; it turns about its foot; "FireLocate" is its muzzle, on its axis.
import QtQuick
import Coral.Kit

Item {
    Item {
        objectName: "Canno"
        scale: 0.8

        Sprite { id: barrel; objectName: "barrel"; source: "Art/Cannon/barrel_02"; x: -92; y: -170; width: 184; height: 160; transformOrigin: Item.Bottom }
        Sprite { objectName: "mount"; visible: false; source: "Art/Cannon/mount_02"; x: -94; y: -102; width: 188; height: 168 }
        Item { objectName: "FireLocate"; y: -170 }

        Clips {
            initial: "paotai_idle_S"
            Clip {
                name: "paotai_idle_S"; length: 1.6; loop: true
                Track { target: barrel; property: "scale"; keys: [1, 1.015, 1]; smooth: true }
            }
            Clip {
                name: "paotai_act_S"; length: 0.18; next: "paotai_idle_S"
                Track { target: barrel; property: "y"; keys: [-170, -152, -170]; times: [0, 0.3, 1] }
                Track { target: barrel; property: "scale"; keys: [1, 0.94, 1]; times: [0, 0.3, 1] }
            }
        }
    }
}
