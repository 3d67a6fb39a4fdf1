// A shot of the treasure game from cannon 4.
import QtQuick
import Coral.Kit

Item {
    width: 44; height: 88
    Node.pivot: Qt.point(0.5, 0.5)
    Sprite { anchors.fill: parent; source: "Art/Bullet/bullet_03" }
    Behaviour { type: "Trigger"; property bool sensor: true; property size size: Qt.size(36, 70) }
}
