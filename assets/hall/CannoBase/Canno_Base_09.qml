// The base of cannon 10: the ring it stands in and its mount.
import QtQuick
import Coral.Kit

Item {
    Sprite { objectName: "ring"; source: "Art/Cannon/base_09"; x: -105; y: -105; width: 210; height: 210 }
    Sprite { objectName: "mount"; source: "Art/Cannon/mount_09"; x: -94; y: -82; width: 188; height: 168 }
}
