// The first screen: the sea, the game's name, and the content update's progress in gold.
import QtQuick
import Coral.Kit

Item {
    anchors.fill: parent

    SeaBackdrop {}
    Rays { anchors.horizontalCenter: parent.horizontalCenter; y: -120; width: 1400; height: 900; opacity: 0.5 }

    Label {
        id: name
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter; bottomMargin: 60 }
        text: "珊瑚炮手"
        size: 120
        gradientTop: "#fff6c8"
        gradientBottom: "#f59a1b"
        outline: "#6b3005"
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; top: name.bottom; topMargin: 8 }
        text: "深海捕鱼 · 珊瑚之约"
        size: Theme.large
        color: Theme.textSoft
    }

    Plate {
        kind: Theme.panel
        edgeWidth: 3
        radius: 36
        gloss: 0.2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 150 }
        width: 1160
        height: 170

        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 22 }
            text: "正在更新游戏资源，请稍候…"
            size: Theme.normal
        }
        ProgressBar {
            objectName: "slider"
            visible: false
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 36 }
            width: 1000
            height: 44
            to: 100
            fillKind: Theme.gold
        }
        Glyph {
            objectName: "LoadingIcon"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 22 }
            size: 72
            source: "Art/shell"
            RotationAnimation on rotation { from: 0; to: 360; duration: 1600; loops: Animation.Infinite }
        }
    }
}
