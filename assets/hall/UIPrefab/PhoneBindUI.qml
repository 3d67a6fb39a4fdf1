import QtQuick
import Coral.Kit
import "Account"

Dialog {
    title: bind.visible ? "绑定手机" : "更换手机"
    panelWidth: 1040
    panelHeight: bind.visible ? 820 : 620

    Item {
        id: bind
        objectName: "BindingTel"
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            Column {
                x: 84
                y: 36
                spacing: 26

                FormField { objectName: "InputPhone"; caption: "手机号"; placeholder: "11位手机号码"; digitsOnly: true; characterLimit: 11 }
                SmsCodeRow { fieldName: "InputCode"; buttonName: "btnGain" }
                FormField { objectName: "InputPassword"; caption: "密码"; placeholder: "6-20位字母或数字"; password: true; characterLimit: 20 }
                FormField { objectName: "InputPasswordConfirm"; caption: "确认密码"; placeholder: "请再次输入密码"; password: true; characterLimit: 20 }
            }
        }
        Button {
            objectName: "btnOnlyOK"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            width: 300
            height: 100
            text: "绑定"
        }
    }

    Item {
        objectName: "BindingNewTel"
        visible: false
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            Column {
                x: 84
                y: 40
                spacing: 30

                FormField { objectName: "InputPhone"; caption: "新手机号"; placeholder: "11位手机号码"; digitsOnly: true; characterLimit: 11 }
                SmsCodeRow { fieldName: "InputCode"; buttonName: "btnGain" }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 10 }
            spacing: 100
            Button { objectName: "btnRelease"; width: 300; height: 100; text: "取消"; kind: Theme.blue }
            Button { objectName: "btnOnlyOK"; width: 300; height: 100; text: "确定" }
        }
    }
}
