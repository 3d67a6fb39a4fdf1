import QtQuick
import Coral.Kit

Dialog {
    title: "兑换码"
    panelWidth: 1000
    panelHeight: 620

    Column {
        spacing: 28
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 20 }
        Glyph { source: "UI/Icon/Hall/gift"; size: 120; anchors.horizontalCenter: parent.horizontalCenter }
        Label { text: "输入兑换码领取礼包"; size: Theme.large; anchors.horizontalCenter: parent.horizontalCenter }
        InputField {
            objectName: "Password"
            width: 640
            characterLimit: 12
            placeholder: "12位字母数字混合的兑换码"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
    Button { objectName: "btnOK"; text: "兑换"; width: 300; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}
