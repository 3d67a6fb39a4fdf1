// The base of cannon 7: the ring it stands in.
import QtQuick
import Coral.Kit

Item {
    Sprite { objectName: "ring"; source: "Art/Cannon/base_06"; x: -105; y: -105; width: 210; height: 210 }
}
