// The vortex laser on a seat: the arrow that the player aims with its charge and count-down, and the beam it fires.
import QtQuick
import Coral.Kit

Item {
    visible: false
    Behaviour { type: "LaserGunEffect" }

    Item {
        objectName: "rotate"
        Picture { objectName: "Img"; source: "Art/Effect/arrow"; x: -50; y: -520; width: 100; height: 490 }
        Item {
            objectName: "Eff_nengliangpao_xuli"
            Sprite { id: charge; source: "Art/Effect/orb"; x: -90; y: -90; width: 180; height: 180 }
            Clips {
                initial: "Charge"
                Clip { name: "Charge"; length: 0.6; loop: true; Track { target: charge; property: "scale"; keys: [0.8, 1.2, 0.8]; smooth: true } }
            }
        }
        Item {
            objectName: "Eff_nengliangpao_jiguang"
            visible: false
            Item {
                rotation: -90
                Sprite { id: beam; source: "Art/Effect/laser_beam"; mode: Picture.Stretch; x: 40; y: -60; width: 2100; height: 120 }
            }
            Clips {
                initial: "Beam"
                Clip { name: "Beam"; length: 0.25; loop: true; Track { target: beam; property: "opacity"; keys: [1, 0.75, 1] } }
            }
        }
    }

    Plate {
        objectName: "tips"
        x: -250; y: -560; width: 500; height: 64; radius: 32
        kind: Theme.well
        Label { objectName: "timeCount"; anchors.centerIn: parent; size: Theme.small; color: Theme.textGold; text: "(10秒后将自动发射)" }
    }
}
