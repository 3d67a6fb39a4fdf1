// Shown over the room for the two seconds before the treasure game opens.
import QtQuick
import Coral.Kit

Item {
    width: 1920; height: 1080
    Rays { anchors.centerIn: parent; size: 1100 }
    Glyph { anchors.centerIn: parent; anchors.verticalCenterOffset: -90; size: 300; glyph: "💰" }
    Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 150; text: "宝藏来袭"; size: 130; gradientTop: "#fff6c2"; gradientBottom: "#f59a1b"; outline: "#7a3d00" }
    Label { anchors.centerIn: parent; anchors.verticalCenterOffset: 260; text: "击碎落下的宝物赢取倍数"; size: Theme.large }
}
