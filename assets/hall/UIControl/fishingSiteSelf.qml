// The own seat: the cannon in its base, the gun value below it, the buttons that change it either side, and the
// effects of the items that work on the seat. Only the buttons catch the pointer, so a press anywhere else fires.
import QtQuick
import Coral.Kit

Item {
    Item { objectName: "imgPaoTai" }
    Item { objectName: "rotate" }

    Plate {
        x: -70; y: 12; width: 140; height: 44; radius: 22
        kind: Theme.well
        Label { objectName: "txtGunMultiple"; anchors.centerIn: parent; text: "10"; size: Theme.small }
    }

    RoundIconButton { objectName: "btnSub"; source: "UI/Icon/Hall/minus"; size: 84; kind: Theme.gold; x: -230; y: -30 }
    RoundIconButton { objectName: "btnAdd"; source: "UI/Icon/Hall/plus"; size: 84; kind: Theme.gold; x: 146; y: -30 }
    BareButton { objectName: "btnShowGunSelect"; x: -70; y: -22; width: 140; height: 84 }

    Label {
        objectName: "Canno_Tips"
        x: -200; y: -300; width: 400; align: Text.AlignHCenter
        text: "按住屏幕发射炮弹"; size: Theme.small; color: Theme.textGold
    }

    Picture { objectName: "eff_rage"; visible: false; source: "Art/Effect/aura_red"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "eff_locking"; visible: false; source: "Art/Effect/aura_blue"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "eff_Double"; visible: false; source: "Art/Effect/aura_gold"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "AgateShowOther"; visible: false; source: "UI/Icon/Item/Ico_Stone_Crystal"; x: -40; y: -330; width: 80; height: 80 }

    Plate {
        objectName: "relief"
        visible: false
        // Wide enough for the count-down's whole sentence.
        x: -290; y: -420; width: 580; height: 200
        kind: Theme.panel
        Label { objectName: "reliefTimeCount"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "10" }
        Label { objectName: "reliefReady"; visible: false; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 24 } text: "救济金已到账" }
        Button { objectName: "btnGetRelief"; text: "领取救济金"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 20 } }
    }

    Prefab {
        name: "imgLock"
        Item {
            id: marker
            // Child 0 marks a fish, child 1 a part of the world boss.
            Item {
                objectName: "lockFish"
                Picture { source: "Art/Effect/ring"; x: -80; y: -80; width: 160; height: 160 }
                Glyph { source: "UI/Room/reticle"; size: 56; x: -28; y: -28 }
            }
            Item {
                objectName: "lockBoss"
                Picture { source: "Art/Effect/ring"; color: "#ff8a5c"; x: -110; y: -110; width: 220; height: 220 }
                Glyph { source: "UI/Room/reticle"; size: 72; x: -36; y: -36 }
            }
            Clips {
                initial: "In"
                Clip { name: "In"; length: 0.4; Track { target: marker; property: "scale"; keys: [3, 1] } }
            }
        }
    }
}
