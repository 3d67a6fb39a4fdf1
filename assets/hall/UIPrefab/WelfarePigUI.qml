import QtQuick
import Coral.Kit

Dialog {
    title: "金猪送福"
    panelWidth: 1300
    panelHeight: 860

    // The hammer pieces held and needed.
    CurrencyPill {
        anchors { left: parent.left; top: parent.top }
        width: 300
        glyph: ""
        textName: "FontHammer"
        Glyph { objectName: "IconHammer"; size: 56; anchors { left: parent.left; leftMargin: -6; verticalCenter: parent.verticalCenter } }
    }
    RoundIconButton {
        objectName: "ExplainButton"
        source: "UI/Icon/Hall/question"
        size: 84
        kind: Theme.blue
        anchors { right: parent.right; top: parent.top }
    }

    Row {
        objectName: "StarRoot"
        spacing: 18
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 }
        PictureButton { objectName: "star0"; source: "UI/Icon/Hall/star"; width: 72; height: 72; interactable: false }
        PictureButton { objectName: "star1"; source: "UI/Icon/Hall/star"; width: 72; height: 72; interactable: false }
        PictureButton { objectName: "star2"; source: "UI/Icon/Hall/star"; width: 72; height: 72; interactable: false }
        PictureButton { objectName: "star3"; source: "UI/Icon/Hall/star"; width: 72; height: 72; interactable: false }
        PictureButton { objectName: "star4"; source: "UI/Icon/Hall/star"; width: 72; height: 72; interactable: false }
    }

    // The pig's stage: a lit well across the panel, the hammer poised on the left and the pig's gold heaped on the right.
    Well {
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 96; bottom: parent.bottom; bottomMargin: 196 }
        Rays { anchors.centerIn: parent; size: 640; opacity: 0.35 }
        Glyph { source: "UI/Icon/Hall/hammer"; size: 220; rotation: -20; anchors { left: parent.left; leftMargin: 90; verticalCenter: parent.verticalCenter } }
        Glyph { source: "UI/Icon/Item/Ico_Shop_Gold_02"; size: 200; anchors { right: parent.right; rightMargin: 90; verticalCenter: parent.verticalCenter; verticalCenterOffset: 30 } }
        Glyph { source: "Art/coin"; size: 70; anchors { right: parent.right; rightMargin: 270; bottom: parent.bottom; bottomMargin: 40 } }
        Glyph { source: "Art/coin"; size: 56; anchors { left: parent.left; leftMargin: 300; bottom: parent.bottom; bottomMargin: 36 } }
        // The pedestal.
        Plate {
            width: 380; height: 60; radius: 30
            kind: Theme.gold
            gloss: 0.4
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
        }
    }
    Item {
        id: stage
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 140 }
        width: 420
        height: 360
        Glow { anchors.centerIn: parent; size: 420; opacity: 0.6 }
        Item {
            objectName: "SkeletonPig"
            anchors.fill: parent
            Glyph { id: pig; source: "UI/Icon/Hall/pig"; size: 300; anchors.centerIn: parent }
            Clips {
                Clip { name: "fenzhu_spwan"; length: 0.4; Track { target: pig; property: "scale"; keys: [0.3, 1.1, 1]; smooth: true } }
                Clip { name: "fenzhu_idle"; length: 1.6; loop: true; Track { target: pig; property: "scale"; keys: [1, 1.04, 1]; smooth: true } }
                Clip { name: "fenzhu_play"; length: 0.6; Track { target: pig; property: "rotation"; keys: [0, -14, 14, -8, 0] } }
                Clip { name: "jinzhu_spwan"; length: 0.5; Track { target: pig; property: "scale"; keys: [0.3, 1.25, 1.15]; smooth: true } }
                Clip { name: "jinzhu_idle"; length: 1.6; loop: true; Track { target: pig; property: "scale"; keys: [1.15, 1.2, 1.15]; smooth: true } }
                Clip { name: "jinzhu_play"; length: 0.6; Track { target: pig; property: "rotation"; keys: [0, -14, 14, -8, 0] } }
            }
        }
        Item {
            objectName: "PigEffect"
            anchors.fill: parent
            visible: false
            Rays { anchors.centerIn: parent; size: 520; opacity: 0.6 }
            Glyph { source: "Art/Effect/blast"; size: 200; anchors.centerIn: parent }
        }
    }

    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: get.top; bottomMargin: 24 }
        spacing: 8
        Row {
            objectName: "GoldShow"
            spacing: 12
            anchors.horizontalCenter: parent.horizontalCenter
            Glyph { source: "Art/coin"; size: 56; anchors.verticalCenter: parent.verticalCenter }
            Label { objectName: "txtWelfare"; size: Theme.heading; color: Theme.textGold; anchors.verticalCenter: parent.verticalCenter }
        }
        Label {
            objectName: "GoldShowTips"
            visible: false
            text: "今日的金猪已经砸完，明天再来吧"
            size: Theme.large
            color: Theme.textSoft
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    Button {
        id: get
        objectName: "ButtonGet"
        textName: "txtGet"
        text: "砸碎它"
        width: 320
        height: 100
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }

    // The rules.
    Item {
        objectName: "ExplainUI"
        anchors.fill: parent
        visible: false
        Node.blocksPointer: true
        Behaviour { type: "PopUpPanel"; property string closeName: "btnTipsClose" }
        PanelFrame {
            width: 900
            height: 560
            anchors.centerIn: parent
            title: "规则说明"
            closeName: "btnTipsClose"
            Label {
                objectName: "TipsContent"
                width: 780
                wrap: true
                size: Theme.normal
                lineHeight: 1.5
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 110 }
            }
        }
    }
}
