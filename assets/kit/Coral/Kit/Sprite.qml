// A picture of the scene that can flash, freeze and dissolve. It is always a node, so that code can reach it.
import QtQuick
import Coral.Kit

PictureItem {
    objectName: "sprite"
    Node.widget: "Sprite"
}
