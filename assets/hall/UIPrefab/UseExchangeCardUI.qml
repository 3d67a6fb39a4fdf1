import QtQuick
import Coral.Kit

// The rows of "Content" are placed by the code, by their left middle, from the panel's middle; the receiver's row is
// shown for a businessman only.
Dialog {
    title: "兑换卡"
    panelWidth: 1200
    panelHeight: 720

    Well {
        anchors { fill: parent; bottomMargin: 130 }
        Item {
            objectName: "Content"
            anchors.centerIn: parent
            width: 0; height: 0

            Row {
                objectName: "CardRow"
                Node.pivot: Qt.point(0, 0.5)
                x: -333; y: -80 - height / 2
                spacing: 20
                Glyph { size: 72; source: "UI/Icon/Hall/ticket"; anchors.verticalCenter: parent.verticalCenter }
                Label { text: "拥有兑换卡："; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "txtCardCount"; size: Theme.heading; color: Theme.textGold; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
                Label { text: "张"; size: Theme.large; outline: Theme.outline; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                objectName: "IdRow"
                visible: false
                Node.pivot: Qt.point(0, 0.5)
                x: -282; y: -20 - height / 2
                spacing: 20
                Label { width: 150; text: "玩家ID："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter }
                InputField { objectName: "SendID"; width: 420; height: Theme.touch; digitsOnly: true; characterLimit: 10; placeholder: "请输入玩家ID" }
            }
            Row {
                objectName: "CountRow"
                Node.pivot: Qt.point(0, 0.5)
                x: -282; y: 50 - height / 2
                spacing: 20
                Label { width: 150; text: "数量："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight; anchors.verticalCenter: parent.verticalCenter }
                RoundIconButton { objectName: "btnSub"; size: 84; source: "UI/Icon/Hall/minus"; kind: Theme.blue }
                InputField { objectName: "InputCount"; width: 240; height: Theme.touch; digitsOnly: true; characterLimit: 19; align: Text.AlignHCenter; placeholder: "0" }
                RoundIconButton { objectName: "btnAdd"; size: 84; source: "UI/Icon/Hall/plus"; kind: Theme.blue }
            }
        }
    }
    Button {
        objectName: "btnUse"
        textName: "Font"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320; height: 100
        text: "使用"
    }
}
