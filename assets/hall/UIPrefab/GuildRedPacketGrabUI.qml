import QtQuick
import Coral.Kit

// A closed red packet in the middle of the screen: a tap grabs it and it opens.
Item {
    anchors.fill: parent

    Scrim {}
    Glow { anchors.centerIn: packet; size: 900; opacity: 0.5 }
    BareButton {
        id: packet
        objectName: "Content_VieHonBao"
        width: 520; height: 720
        anchors.centerIn: parent

        Item {
            objectName: "Skeleton"
            anchors.fill: parent
            Plate {
                id: body
                anchors.fill: parent
                radius: 36; edgeWidth: 4
                topColor: "#e8453c"; bottomColor: "#a8161a"; edgeColor: "#ffd27a"
            }
            Plate {
                id: flap
                width: parent.width; height: 300
                radius: 36; edgeWidth: 0; gloss: 0.2
                topColor: "#f25a4c"; bottomColor: "#c92522"
            }
            Label { text: "恭喜发财"; size: Theme.heading; color: Theme.textGold; outline: "#7a1010"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 } }
            Plate {
                id: seal
                width: 200; height: 200; radius: 100
                kind: Theme.gold; edgeWidth: 4
                anchors { horizontalCenter: parent.horizontalCenter; top: flap.bottom; topMargin: -100 }
                Label { text: "开"; size: Theme.huge; color: "#a8161a"; outline: "#fff3c4"; anchors.centerIn: parent }
            }
            Label { text: "公会红包"; size: Theme.large; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 90 } }
            Clips {
                Clip {
                    name: "open"; length: 0.8
                    Track { target: seal; property: "rotation"; keys: [0, 180, 360, 540, 720]; smooth: true }
                    Track { target: seal; property: "scale"; keys: [1, 1.2, 1.2, 0.8, 0] }
                    Track { target: flap; property: "opacity"; keys: [1, 1, 0.6, 0] }
                }
            }
        }
    }
    CloseButton { anchors { left: packet.right; bottom: packet.top; margins: -40 } }
}
