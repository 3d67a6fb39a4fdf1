// The banner that the treasure game is about to open.
import QtQuick
import Coral.Kit

// It stands above the middle, where the catch that opened the game shows its win.
Item {
    Rays { x: -400; y: -600; size: 800 }
    Plate {
        x: -450; y: -320; width: 900; height: 240
        kind: Theme.purple; radius: 60; edgeWidth: 5; gloss: 0.35
        Glyph { x: 30; y: 40; size: 160; source: "UI/Icon/Item/Ico_Stone_Crystal" }
        Label { anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 60; verticalCenter: parent.verticalCenter } text: "宝藏游戏即将开启"; size: Theme.huge; color: Theme.textGold }
    }
}
