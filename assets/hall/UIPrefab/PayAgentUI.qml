import QtQuick
import Coral.Kit

Dialog {
    title: "代理充值"
    panelWidth: 1200
    panelHeight: 560

    Column {
        width: parent.width
        spacing: 28

        Label { width: parent.width; wrap: true; text: "请复制订单编号，发送给客服微信完成充值。"; color: Theme.textSoft }
        Plate {
            kind: Theme.slot
            width: parent.width; height: 120
            Label { objectName: "TextOrderNumber"; x: Theme.margin; width: parent.width - 320; fit: true; anchors.verticalCenter: parent.verticalCenter; outline: Theme.outline }
            Button {
                objectName: "CopyOrderNumber"; text: "复制"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            }
        }
        Plate {
            kind: Theme.slot
            width: parent.width; height: 120
            Label { objectName: "TextWeChat"; x: Theme.margin; width: parent.width - 320; fit: true; anchors.verticalCenter: parent.verticalCenter; outline: Theme.outline }
            Button {
                objectName: "CopyWeChat"; text: "复制"
                anchors { right: parent.right; rightMargin: 20; verticalCenter: parent.verticalCenter }
            }
        }
    }
}
