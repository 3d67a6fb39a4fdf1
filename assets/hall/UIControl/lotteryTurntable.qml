// The own seat's turntable: a disc of the fish's multiples that stops on the server's, a column of its degrees that
// stops on the server's, and the product counting up in the box that drops below. The start button starts it early.
import QtQuick
import Coral.Kit

Item {
    id: wheel

    Rays { objectName: "TotalLightRay"; visible: false; x: -460; y: -420; size: 920 }
    Rectangle { x: -2000; y: -2000; width: 4000; height: 4000; color: "#66020c22" }
    Plate {
        x: -640; y: -400; width: 1280; height: 800
        kind: Theme.panel; radius: 40; edgeWidth: 4
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 18 }
            text: "幸运转盘"; size: Theme.huge; color: Theme.textGold
        }
    }

    Item {
        x: -600; y: -290; width: 600; height: 600
        Item {
            objectName: "rectTurn"
            anchors.fill: parent
            Plate { anchors.fill: parent; radius: 300; kind: Theme.orange; edgeWidth: 6; gloss: 0.3 }
            // A segment of its own colour under each multiple.
            Picture { anchors { fill: parent; margins: 24 } source: "UI/Room/turntable_face" }
            Item {
                anchors.fill: parent; rotation: 0.0
                Label { id: num0; objectName: "txtNum_0"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -22.5
                Label { id: num1; objectName: "txtNum_1"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -45.0
                Label { id: num2; objectName: "txtNum_2"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -67.5
                Label { id: num3; objectName: "txtNum_3"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -90.0
                Label { id: num4; objectName: "txtNum_4"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -112.5
                Label { id: num5; objectName: "txtNum_5"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -135.0
                Label { id: num6; objectName: "txtNum_6"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -157.5
                Label { id: num7; objectName: "txtNum_7"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -180.0
                Label { id: num8; objectName: "txtNum_8"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -202.5
                Label { id: num9; objectName: "txtNum_9"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -225.0
                Label { id: num10; objectName: "txtNum_10"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -247.5
                Label { id: num11; objectName: "txtNum_11"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -270.0
                Label { id: num12; objectName: "txtNum_12"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -292.5
                Label { id: num13; objectName: "txtNum_13"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -315.0
                Label { id: num14; objectName: "txtNum_14"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.textGold }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
            Item {
                anchors.fill: parent; rotation: -337.5
                Label { id: num15; objectName: "txtNum_15"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 34 } text: ""; size: Theme.normal; color: Theme.text }
                Rectangle { width: 4; height: 250; x: parent.width / 2 - 2; y: 0; rotation: 11.25; transformOrigin: Item.Bottom; color: "#a85a08" }
            }
        }
        Item {
            objectName: "TurntablePointer"
            x: parent.width / 2 - 50; y: -46; width: 100; height: 100
            Glyph { id: arrow; anchors.centerIn: parent; size: 90; source: "UI/Icon/Hall/pointer" }
            Clips {
                initial: "Wag"
                Clip {
                    name: "Wag"; length: 0.3; loop: true
                    Track { target: arrow; property: "rotation"; keys: [-14, 14, -14]; smooth: true }
                }
            }
        }
        Button { objectName: "btnStart"; text: "开始"; anchors.centerIn: parent; width: 200; height: 200; radius: 100; textSize: Theme.huge }
    }

    Item {
        objectName: "rectTotal"
        x: 90; y: -170; width: 460; height: 130
        Plate { anchors.fill: parent; kind: Theme.gold; radius: 30; edgeWidth: 3 }
        Label { objectName: "txtMultiple"; anchors.centerIn: parent; text: ""; size: Theme.huge; color: "#6b3005"; outline: "#fff6c8" }
        Label { objectName: "txtResultDegree"; anchors { left: parent.horizontalCenter; leftMargin: -60; verticalCenter: parent.verticalCenter } text: ""; size: Theme.heading; color: "#6b3005"; outline: "#fff6c8" }
    }

    Plate {
        x: 90; y: -290; width: 460; height: 420
        kind: Theme.field; radius: 24; edgeWidth: 3
        Plate { x: 10; y: 10 + 80 * 2; width: parent.width - 20; height: 80; kind: Theme.slot; radius: 16 }
        Item {
            objectName: "rectDegreeWindow"
            x: 10; y: 10; width: parent.width - 20; height: 400
            clip: true
            RecyclingList {
                id: column
                objectName: "rectDegrees"
                spacing: 0
                Item {
                    width: 440; height: 80
                    Label { objectName: "txtDegree"; anchors.centerIn: parent; text: ""; size: Theme.heading; color: Theme.textGold }
                }
            }
        }
        Label { anchors { right: parent.right; rightMargin: 24; verticalCenter: parent.top; verticalCenterOffset: 10 + 80 * 2.5 } text: "◀"; size: Theme.large; color: Theme.textGold }
    }

    Behaviour {
        type: "LotteryTurntable"
        property var dynamicScript: column
        property var txtNumArray: [num0, num1, num2, num3, num4, num5, num6, num7, num8, num9, num10, num11, num12, num13, num14, num15]
        property int markedRow: 2
    }
}
