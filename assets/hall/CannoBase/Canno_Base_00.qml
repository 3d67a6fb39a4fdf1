// The base of cannon 1: the ring it stands in.
import QtQuick
import Coral.Kit

Item {
    Sprite { objectName: "ring"; source: "Art/Cannon/base_00"; x: -105; y: -105; width: 210; height: 210 }
}
