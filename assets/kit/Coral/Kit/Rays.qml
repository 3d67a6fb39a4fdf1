// Slowly turning rays of light behind a reward.
import QtQuick
import Coral.Kit

Glow {
    id: glow

    size: 720

    Picture {
        anchors.fill: parent
        source: "Art/rays"

        NumberAnimation on rotation { from: 0; to: 360; duration: 18000; loops: Animation.Infinite; running: glow.visible }
    }
}
