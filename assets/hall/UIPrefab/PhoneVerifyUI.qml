import QtQuick
import Coral.Kit

Dialog {
    title: "手机验证"
    panelWidth: 1000
    panelHeight: 600
    closeName: "btnClose"

    Well {
        width: parent.width
        height: parent.height - 130

        Column {
            anchors.centerIn: parent
            spacing: 36

            Row {
                spacing: 24
                Label { text: "已绑定手机"; size: Theme.large; color: Theme.textSoft; anchors.verticalCenter: parent.verticalCenter }
                Label { objectName: "PhoneNumber"; size: Theme.heading; color: Theme.textGold }
            }
            Row {
                spacing: 24
                InputField { objectName: "InputField"; width: 420; height: Theme.touch; placeholder: "短信验证码"; digitsOnly: true; characterLimit: 6 }
                Button { objectName: "btnGain"; width: 260; kind: Theme.green; text: "获取验证码"; textName: "Text" }
            }
        }
    }
    Button {
        objectName: "btnOnlyOK"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
        width: 300
        height: 100
        text: "确定"
    }
}
