// A warhead's explosion over the whole sea, with the warhead that fell.
import QtQuick
import Coral.Kit

Item {
    id: boom
    anchors.fill: parent
    Rectangle { anchors.fill: parent; color: "#ffcf6b"; opacity: 0.25 }
    Picture { source: "Art/Effect/blast"; anchors.centerIn: parent; width: 1100; height: 1100 }
    Item {
        objectName: "BombDrop"
        anchors.centerIn: parent
        Picture { objectName: "Eff_dantou_06"; visible: false; source: "UI/Icon/Item/Ico_Bomb_L_00"; x: -120; y: -120; width: 240; height: 240 }
        Picture { objectName: "Eff_dantou_07"; visible: false; source: "UI/Icon/Item/Ico_Bomb_L_01"; x: -120; y: -120; width: 240; height: 240 }
        Picture { objectName: "Eff_dantou_08"; visible: false; source: "UI/Icon/Item/Ico_Bomb_L_02"; x: -120; y: -120; width: 240; height: 240 }
        Picture { objectName: "Eff_dantou_09"; visible: false; source: "UI/Icon/Item/Ico_Bomb_L_03"; x: -120; y: -120; width: 240; height: 240 }
    }
    Clips {
        initial: "Boom"
        Clip { name: "Boom"; length: 1.2; Track { target: boom; property: "opacity"; keys: [0, 1, 0.8, 0.6] } }
    }
}
