// Another player's seat across the table: the near seat turned by 180 degrees at its root, its texts turned back
// so that they read upright.
import QtQuick
import Coral.Kit

Item {
    rotation: 180

    Item { objectName: "imgPaoTai" }
    Item { objectName: "rotate" }

    Plate {
        x: -70; y: 12; width: 140; height: 44; radius: 22
        kind: Theme.well
        Label { objectName: "txtGunMultiple"; anchors.centerIn: parent; rotation: 180; text: "10"; size: Theme.small }
    }

    BareButton { objectName: "btnRoomPlayerInfo"; x: -70; y: -22; width: 140; height: 84 }

    Picture { objectName: "eff_rage"; visible: false; source: "Art/Effect/aura_red"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "eff_locking"; visible: false; source: "Art/Effect/aura_blue"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "eff_Double"; visible: false; source: "Art/Effect/aura_gold"; x: -150; y: -190; width: 300; height: 300 }
    Picture { objectName: "AgateShowOther"; visible: false; source: "UI/Icon/Item/Ico_Stone_Crystal"; x: -40; y: -330; width: 80; height: 80 }

    PanelFrame {
        objectName: "imgRoomPlayerInfo"
        visible: false
        // A bubble that any touch in the sea closes: no close button of its own. Narrow enough to stay clear of the
        // seat's name and balances beside the cannon.
        closeName: ""
        x: -150; y: -400; width: 300; height: 190
        rotation: 180
        Column {
            anchors.centerIn: parent
            spacing: 8
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                Glyph { objectName: "imgVip"; source: "UI/Room/crown"; size: 40; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "txtLevel"; size: Theme.small; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
            }
            Label { objectName: "txtName"; size: Theme.small; anchors.horizontalCenter: parent.horizontalCenter }
            Label { objectName: "txtGunName"; size: Theme.small; visible: false }
            Label { objectName: "txtSkill"; size: Theme.small; visible: false }
        }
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
