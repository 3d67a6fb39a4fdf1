import QtQuick
import Coral.Kit

Item {
    id: screen

    // The code places these.
    component SignInButton: Button {
        property alias source: icon.source
        property alias caption: caption.text

        visible: false
        width: 440
        height: 124

        Glyph { id: icon; x: 52; y: 25; size: 66 }
        Label { id: caption; x: 140; height: 116; size: 52; color: parent.kind.ink; outline: parent.kind.outline }
    }

    component Link: BareButton {
        property alias text: label.text

        width: label.width

        Label { id: label; anchors.verticalCenter: parent.verticalCenter; color: Theme.textGold }
    }

    component Swimmer: Picture {
        property real beat: 0

        height: width * 0.62
        transform: Translate { y: 14 * Math.sin(screen.tide + beat) }
    }

    property real tide: 0

    anchors.fill: parent

    NumberAnimation on tide { from: 0; to: 2 * Math.PI; duration: 4200; loops: Animation.Infinite }

    SeaBackdrop {}
    Swimmer { source: "UI/HandBook/Shark"; x: 60; y: 170; width: 460; rotation: 6 }
    Swimmer { source: "UI/HandBook/Clownfish"; x: 330; y: 520; width: 190; beat: 1.5; rotation: -10 }
    Swimmer { source: "UI/HandBook/Tang"; x: 140; y: 470; width: 150; beat: 2.5; rotation: -6 }
    Swimmer { source: "UI/HandBook/GoldCarp"; x: 1430; y: 230; width: 380; beat: 3.2; mirror: true; rotation: -6 }
    Swimmer { source: "UI/HandBook/Puffer"; x: 1440; y: 520; width: 200; beat: 4.4; mirror: true; rotation: 8 }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 390

        Rays { anchors.centerIn: parent; size: 900; opacity: 0.45 }
        Picture { source: "Art/Cannon/cannon_05"; x: -130; y: -350; width: 260; height: 326 }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 62
            text: "珊瑚炮手"
            size: 200
            color: "#7a2d06"
            outline: "#7a2d06"
        }
        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 50
            text: "珊瑚炮手"
            size: 200
            gradientTop: "#fff9d0"
            gradientBottom: "#ff9d1c"
            outline: "#7a2d06"
        }
        Plate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 190
            width: 560
            height: 68
            radius: 34
            edgeWidth: 3
            kind: Theme.panel

            Label { anchors.centerIn: parent; text: "深海寻宝 · 一炮千金"; size: Theme.large }
        }
    }

    SignInButton { objectName: "btnWeiXinStart"; kind: Theme.green; source: "UI/Icon/Hall/chat"; caption: "微信登录" }
    SignInButton { objectName: "btnPhoneStart"; kind: Theme.blue; source: "UI/Icon/Hall/phone"; caption: "账号登录" }
    SignInButton { objectName: "btnStartGame"; source: "UI/Icon/Hall/dolphin"; caption: "游客登录" }

    Button {
        objectName: "BtnAutoLogin"
        visible: false
        anchors.horizontalCenter: parent.horizontalCenter
        y: 762
        width: 1080
        height: 140
        kind: Theme.panel
        gloss: 0

        Label { objectName: "txtBanner"; x: 140; y: 20; width: 800; size: 42; align: Text.AlignHCenter; fit: true }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 82; text: "点击取消"; size: 26; color: Theme.textSoft }
    }
    Item {
        objectName: "LoadingIcon"
        visible: false
        x: parent.width / 2 - 465
        y: 829

        Repeater {
            model: 8

            Plate {
                required property int index
                readonly property real angle: screen.tide * 4 + index * Math.PI / 4

                x: 30 * Math.cos(angle) - width / 2
                y: 30 * Math.sin(angle) - height / 2
                width: 8 + index * 1.5
                height: width
                edgeWidth: 0
                kind: Theme.gold
                opacity: 0.3 + index / 10
            }
        }
    }

    Plate {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 170
        radius: 0
        edgeWidth: 0
        topColor: "#00031538"
        bottomColor: "#e6031538"
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        Edge.bottom: 68

        Toggle { objectName: "agreeToggle"; isOn: true; text: "我已阅读并同意" }
        Link { objectName: "btnAgreement"; text: "《用户协议》" }
        Label { height: Theme.touch; text: "和" }
        Link { objectName: "btnPrivacy"; text: "《隐私保护指引》" }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        Edge.bottom: 20
        text: "适度游戏益脑，沉迷游戏伤身。合理安排时间，享受健康生活。"
        size: Theme.small
        color: Theme.textSoft
    }
    Label { objectName: "txtVersion"; Edge.left: Theme.margin; Edge.top: 24; size: 26 }

    Row {
        Edge.right: 28
        Edge.top: 28
        spacing: 28

        RoundIconButton { objectName: "btnStyle"; source: "UI/Icon/Hall/palette"; text: "大厅风格" }
        RoundIconButton { objectName: "btnRelease"; source: "UI/Icon/Hall/door"; text: "退出" }
    }
}
