// A warhead dropped to the own seat, shown across the screen: its icon and count pop and shrink away.
import QtQuick
import Coral.Kit

Item {
    Glow { size: 360; x: -180; y: -180 }
    Picture { objectName: "imgIcon"; x: -80; y: -110; width: 160; height: 160; source: "UI/Icon/Item/Ico_Bomb_L_00" }
    // Beside the icon, so that the name of an item dropped at the same place stays readable below it.
    Label { objectName: "count"; x: 86; y: -60; width: 200; text: "x1"; size: Theme.heading; color: Theme.textGold; outline: "#6b3a00" }
    Behaviour { type: "BombEff" }
}
