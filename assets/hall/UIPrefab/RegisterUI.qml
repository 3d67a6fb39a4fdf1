import QtQuick
import Coral.Kit
// The code sets the title and the panel's height for the page that it shows.
Dialog {
    title: "账号登录"
    titleName: "txtTitle"
    panelName: "panel"
    panelWidth: 1040
    panelHeight: 640

    Item {
        objectName: "Login"
        anchors.fill: parent

        Well {
            width: parent.width
            height: 350

            Column {
                x: 44
                y: 40
                spacing: 28

                AccountField { objectName: "ID"; caption: "账号"; placeholder: "请输入3-9位的账号" }
                AccountField { objectName: "Password"; caption: "密码"; placeholder: "请输入密码"; password: true }
            }
            BareButton {
                objectName: "BtnPassword"
                anchors { right: parent.right; rightMargin: 70; bottom: parent.bottom; bottomMargin: 20 }
                width: 190

                Label { anchors.centerIn: parent; text: "忘记密码？"; color: Theme.textGold }
            }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
            spacing: 100

            Button { objectName: "BtnRegister"; width: 300; height: 100; text: "注册账号"; kind: Theme.blue }
            Button { objectName: "BtnLogin"; width: 300; height: 100; text: "登录" }
        }
    }
    SmsPasswordPage { objectName: "Register"; visible: false; passwordCaption: "密码"; action: "注册" }
    SmsPasswordPage { objectName: "RetrievePassword"; visible: false; passwordCaption: "新密码"; action: "重设密码" }
}
