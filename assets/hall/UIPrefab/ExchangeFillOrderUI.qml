import QtQuick
import Coral.Kit

// The delivery details of an order: each row of "FillIn" is a caption and its field.
Dialog {
    title: "填写收货信息"
    panelWidth: 1200
    panelHeight: 820

    Well {
        anchors { fill: parent; bottomMargin: 130 }
        Column {
            objectName: "FillIn"
            anchors.centerIn: parent
            spacing: 28
            Row {
                objectName: "Name"
                spacing: 24
                Label { objectName: "Caption"; width: 240; height: Theme.touch; text: "收货人："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight }
                InputField { objectName: "Input"; width: 640; height: Theme.touch; placeholder: "请输入真实姓名" }
            }
            Row {
                objectName: "Phone"
                spacing: 24
                Label { objectName: "Caption"; width: 240; height: Theme.touch; text: "手机号码："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight }
                InputField { objectName: "Input"; width: 640; height: Theme.touch; digitsOnly: true; placeholder: "请输入手机号码" }
            }
            Row {
                objectName: "PhoneAgain"
                spacing: 24
                Label { objectName: "Caption"; width: 240; height: Theme.touch; text: "确认号码："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight }
                InputField { objectName: "Input"; width: 640; height: Theme.touch; digitsOnly: true; placeholder: "请再次输入手机号码" }
            }
            Row {
                objectName: "Address"
                spacing: 24
                Label { objectName: "Caption"; width: 240; height: Theme.touch; text: "收货地址："; size: Theme.large; outline: Theme.outline; align: Text.AlignRight }
                InputField { objectName: "Input"; width: 640; height: Theme.touch; placeholder: "请输入详细地址" }
            }
        }
    }
    Button {
        objectName: "btnOnlyOK"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 320; height: 100
        text: "确认兑换"
    }
}
