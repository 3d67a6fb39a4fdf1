import QtQuick
import Coral.Kit

// The code shows the one page that fits: the check, the first password, or the reset by SMS code.
Dialog {
    title: "保险箱"
    panelWidth: 1100
    panelHeight: 820

    Item {
        objectName: "Register"
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            Column {
                anchors.centerIn: parent
                spacing: 40
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "请输入保险箱密码"; size: Theme.large; outline: Theme.outline }
                Item {
                    width: 810; height: Theme.touch
                    AccountField { objectName: "Input"; caption: "密码"; placeholder: "6位数字密码"; password: true; digitsOnly: true; characterLimit: 6 }
                }
                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "保险箱密码与登录密码相互独立"; size: Theme.small; color: Theme.textSoft }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 100
            Button { objectName: "btnForget"; width: 300; height: 100; text: "忘记密码"; kind: Theme.blue }
            Button { objectName: "btnOK"; width: 300; height: 100; text: "确定" }
        }
    }

    Item {
        objectName: "ForgetPassword"
        visible: false
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            Column {
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                spacing: 26
                AccountField { objectName: "InputIDField"; caption: "账号"; placeholder: "3-9位账号"; characterLimit: 16 }
                SmsCodeRow { fieldName: "InputCodeField"; buttonName: "btnGain" }
                AccountField { objectName: "InputPasswordField"; caption: "新密码"; placeholder: "6位数字密码"; password: true; digitsOnly: true; characterLimit: 6 }
                AccountField { objectName: "InputAffirmField"; caption: "确认密码"; placeholder: "请再次输入密码"; password: true; digitsOnly: true; characterLimit: 6 }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 100
            Button { objectName: "btnCancel"; width: 300; height: 100; text: "返回"; kind: Theme.blue }
            Button { objectName: "btnOK"; width: 300; height: 100; text: "重置密码" }
        }
    }

    Item {
        objectName: "SetPassword"
        visible: false
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            Column {
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                spacing: 40
                Label { x: -84 + (parent.parent.width - width) / 2; text: "首次使用，请设置6位数字保险箱密码"; size: Theme.large; outline: Theme.outline }
                AccountField { objectName: "InputPasswordField"; caption: "密码"; placeholder: "6位数字密码"; password: true; digitsOnly: true; characterLimit: 6 }
                AccountField { objectName: "InputAffirmField"; caption: "确认密码"; placeholder: "请再次输入密码"; password: true; digitsOnly: true; characterLimit: 6 }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 100
            Button { objectName: "btnRelease"; width: 300; height: 100; text: "取消"; kind: Theme.blue }
            Button { objectName: "btnOK"; width: 300; height: 100; text: "确定" }
        }
    }
}
