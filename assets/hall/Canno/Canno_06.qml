// The barrel of cannon 7 in its mount, which turns with it about its foot; "FireLocate" is its muzzle, on its axis.
import QtQuick
import Coral.Kit

Item {
    Item {
        objectName: "Canno"
        scale: 1

        Sprite { id: barrel; objectName: "barrel"; source: "Art/Cannon/barrel_06"; x: -92; y: -170; width: 184; height: 160; transformOrigin: Item.Bottom }
        Sprite { objectName: "mount"; visible: true; source: "Art/Cannon/mount_06"; x: -94; y: -102; width: 188; height: 168 }
        Item { objectName: "FireLocate"; y: -170 }

        Clips {
            initial: "paotai_idle"
            Clip {
                name: "paotai_idle"; length: 1.6; loop: true
                Track { target: barrel; property: "scale"; keys: [1, 1.015, 1]; smooth: true }
            }
            Clip {
                name: "paotai_act"; length: 0.18; next: "paotai_idle"
                Track { target: barrel; property: "y"; keys: [-170, -152, -170]; times: [0, 0.3, 1] }
                Track { target: barrel; property: "scale"; keys: [1, 0.94, 1]; times: [0, 0.3, 1] }
            }
        }
    }
}
