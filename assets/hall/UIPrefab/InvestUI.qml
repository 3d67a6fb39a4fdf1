import QtQuick
import Coral.Kit

Dialog {
    title: "投资"

    Column {
        id: tabs
        objectName: "toggleInvest"
        spacing: 20
        ToggleGroup {}
        Tab { objectName: "togGun"; text: "炮倍投资"; RedDot { objectName: "RedDot"; visible: false } }
        Tab { objectName: "togCost"; text: "出海保险"; isOn: true; RedDot { objectName: "RedDot"; visible: false } }
    }

    // The cannon investment: two tiers above, and a box for each cannon value below.
    Well {
        objectName: "NoviceInvest"
        visible: false
        anchors { fill: parent; leftMargin: tabs.width + 28 }
        // The tiers take the height the boxes leave, so that a tier's rewards stand clear of its button.
        Card {
            id: tier1
            width: (parent.width - 3 * Theme.gap) / 2; height: parent.height - boxes.height - 3 * Theme.gap
            x: Theme.gap; y: Theme.gap
            Label { text: "新手投资"; size: Theme.large; color: Theme.textGold; x: 24; y: 16 }
            Row { objectName: "AwardLayout"; spacing: Theme.gap; x: 24; y: 74 }
            Row {
                spacing: 6
                anchors { left: parent.left; leftMargin: 24; bottom: parent.bottom; bottomMargin: 28 }
                Label { text: "￥"; size: Theme.normal; color: Theme.textGold }
                Label { objectName: "price_1"; size: Theme.heading; color: Theme.textGold; anchors.bottom: parent.bottom }
            }
            Button { objectName: "btnGet1"; textName: "txtGet1"; anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 } }
        }
        Card {
            width: tier1.width; height: tier1.height
            anchors { left: tier1.right; leftMargin: Theme.gap; top: tier1.top }
            Label { text: "追加投资"; size: Theme.large; color: Theme.textGold; x: 24; y: 16 }
            Column {
                spacing: 10; x: 24; y: 80
                Row { spacing: 10; Picture { source: "UI/Icon/Item/Ico_Common_Diamond_00"; width: 52; height: 52; mode: Picture.Fit } Label { objectName: "txtAward2"; size: Theme.large; anchors.verticalCenter: parent.verticalCenter } }
                Row { spacing: 10; Picture { source: "UI/Icon/Item/Ico_Common_Gold_00"; width: 52; height: 52; mode: Picture.Fit } Label { objectName: "txtAward1"; size: Theme.large; anchors.verticalCenter: parent.verticalCenter } }
            }
            Label { objectName: "price_2"; visible: false }
            Button { objectName: "btnGet2"; textName: "txtGet2"; width: 260; anchors { right: parent.right; rightMargin: 24; bottom: parent.bottom; bottomMargin: 20 } }
        }
        Card {
            id: boxes
            height: 330
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            Label { text: "炮倍达到即可开启宝箱"; size: Theme.normal; color: Theme.textSoft; x: 24; y: 14 }
            Item {
                objectName: "BoxRoot"
                width: 960; height: 120
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 90 }
                Item {
                    objectName: "slot0"
                    x: 0; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon0
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon0; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot1"
                    x: 140; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon1
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon1; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot2"
                    x: 280; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon2
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon2; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot3"
                    x: 420; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon3
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon3; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot4"
                    x: 560; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon4
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon4; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot5"
                    x: 700; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon5
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon5; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Item {
                    objectName: "slot6"
                    x: 840; width: 120; height: 120
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                    Picture {
                        objectName: "icon"
                        id: plainIcon6
                        width: 96; height: 96; mode: Picture.Fit
                        anchors.centerIn: parent
                        visible: false
                        Clips { Clip { name: "claim"; length: 0.8; loop: true; Track { target: plainIcon6; property: "scale"; keys: [1, 1.12, 1]; smooth: true } } }
                    }
                    Label { objectName: "CountText"; size: Theme.small; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                }
                Prefab {
                    name: "boxInfo"
                    BareButton {
                        width: 120; height: 120
                        Picture { objectName: "highLight"; width: 150; height: 150; mode: Picture.Fit; anchors.centerIn: parent; visible: false }
                        Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; visible: false }
                        Picture { objectName: "imgClose"; width: 110; height: 110; mode: Picture.Fit; anchors.centerIn: parent }
                        Picture { objectName: "imgOpen"; width: 110; height: 110; mode: Picture.Fit; anchors.centerIn: parent; visible: false }
                    }
                }
                Prefab { name: "itemContainPop"; ItemTooltip {} }
            }
            Row {
                objectName: "GunRate"
                spacing: 20
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 40 }
                Label { objectName: "rate0"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate1"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate2"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate3"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate4"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate5"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
                Label { objectName: "rate6"; width: 120; align: Text.AlignHCenter; size: Theme.small; color: Theme.textGold }
            }
        }
    }

    // The spend insurance: the contract and its rewards above, the steps of gold spent below.
    Well {
        objectName: "GoToSeaInsurance"
        anchors { fill: parent; leftMargin: tabs.width + 28 }
        Card {
            id: contract
            height: 250
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
            Label { text: "签约即得"; size: Theme.large; color: Theme.textGold; x: 24; y: 16 }
            Row { objectName: "itemLayout"; spacing: Theme.gap; x: 24; y: 70 }
            Button {
                objectName: "ButtonGet"
                width: 280
                text: ""
                anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
                Row {
                    anchors.centerIn: parent
                    Label { objectName: "TextGet"; size: Theme.normal }
                    Picture { objectName: "IconPrice"; width: 44; height: 44; mode: Picture.Fit; visible: false }
                }
            }
        }
        Card {
            anchors { left: parent.left; right: parent.right; top: contract.bottom; bottom: parent.bottom; margins: Theme.gap }
            Row {
                spacing: Theme.gap; x: 24; y: 18
                Label { text: "累计消耗金币"; size: Theme.normal; color: Theme.textSoft }
                Label { objectName: "txtTotalCurrencyCost"; size: Theme.normal; color: Theme.textGold }
            }
            Label { objectName: "txtCostPercent"; size: Theme.normal; anchors { right: parent.right; rightMargin: 24; top: parent.top; topMargin: 18 } }
            Plate {
                id: bar
                kind: Theme.slot
                height: 34; radius: 17
                anchors { left: parent.left; right: parent.right; margins: 40; top: parent.top; topMargin: 80 }
                Plate { objectName: "fillCostPercent"; anchors.fill: parent; radius: 17; kind: Theme.green; fillMethod: Picture.Horizontal; fillAmount: 0 }
            }
            Row {
                objectName: "AwardRoot"
                spacing: 12
                anchors { horizontalCenter: parent.horizontalCenter; top: bar.bottom; topMargin: 24 }
                BareButton {
                    objectName: "award0"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box1_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award1"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box2_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award2"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box3_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award3"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box4_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award4"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box5_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award5"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box6_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
                BareButton {
                    objectName: "award6"
                    width: 128; height: 150
                    Glow { objectName: "effect"; size: 170; anchors.centerIn: parent; anchors.verticalCenterOffset: -14; visible: false }
                    Picture { objectName: "chest"; source: "UI/Icon/Box/Ico_Box7_00"; width: 96; height: 96; mode: Picture.Fit; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }
                    Label { objectName: "count"; size: Theme.small; color: Theme.textGold; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
                    Glyph { objectName: "fetched"; source: "UI/Icon/Hall/check"; size: 48; visible: false; anchors { right: parent.right; top: parent.top } }
                }
            }
        }
    }
}
