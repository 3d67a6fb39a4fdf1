import QtQuick
import Coral.Kit

// The code names the page that it shows in the title.
Dialog {
    title: "绑定手机"
    titleName: "txtTitle"
    panelWidth: 1040
    panelHeight: 820

    Item {
        id: bind
        objectName: "BindingTel"
        anchors.fill: parent

        Well {
            width: parent.width
            height: parent.height - 130

            // In the middle of the well, as the change page's two rows are.
            Column {
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                spacing: 26

                AccountField { objectName: "InputPhone"; caption: "手机号"; placeholder: "11位手机号码"; digitsOnly: true; characterLimit: 11 }
                SmsCodeRow { fieldName: "InputCode"; buttonName: "btnGain" }
                AccountField { objectName: "InputPassword"; caption: "密码"; placeholder: "6-20位字母或数字"; password: true; characterLimit: 20 }
                AccountField { objectName: "InputPasswordConfirm"; caption: "确认密码"; placeholder: "请再次输入密码"; password: true; characterLimit: 20 }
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
                anchors.verticalCenter: parent.verticalCenter
                spacing: 50

                AccountField { objectName: "InputPhone"; caption: "新手机号"; placeholder: "11位手机号码"; digitsOnly: true; characterLimit: 11 }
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
