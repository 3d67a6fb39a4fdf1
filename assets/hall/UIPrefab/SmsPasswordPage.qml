// Sets an account's password on the strength of an SMS code.
import QtQuick
import Coral.Kit

Item {
    property alias passwordCaption: password.caption
    property alias action: confirm.text

    anchors.fill: parent

    Well {
        width: parent.width
        height: 490

        Column {
            x: 84
            y: 38
            spacing: 26

            AccountField { objectName: "ID"; caption: "账号"; placeholder: "请输入3-9位的账号" }
            AccountField { objectName: "Verify"; caption: "验证码"; placeholder: "短信验证码"; width: 420; digitsOnly: true }
            AccountField { id: password; objectName: "Password"; placeholder: "6-20位字母或数字"; password: true }
            AccountField { objectName: "AgainPassword"; caption: "确认密码"; placeholder: "请再次输入密码"; password: true }
        }
        Button { objectName: "BtnVerify"; x: 694; y: 146; width: 200; kind: Theme.green; text: "获取"; textName: "Font" }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        spacing: 100

        Button { objectName: "BtnCancel"; width: 300; height: 100; text: "返回"; kind: Theme.blue }
        Button { id: confirm; objectName: "BtnRegister"; width: 300; height: 100 }
    }
}
