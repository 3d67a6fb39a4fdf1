import QtQuick
import Coral.Kit

Dialog {
    titleName: "txtTitle"
    closeName: ""
    panelWidth: 960
    panelHeight: 620

    Well {
        anchors { fill: parent; bottomMargin: 120 }

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.margin

            Label { objectName: "txtContent"; width: parent.width; align: Text.AlignHCenter; fit: true; size: Theme.large }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 24

                Button { objectName: "btnLess"; width: 110; text: "－"; kind: Theme.blue }
                InputField { objectName: "inputNumber"; width: 360; height: 84; align: Text.AlignHCenter; digitsOnly: true; characterLimit: 18 }
                Button { objectName: "btnAdd"; width: 110; text: "＋"; kind: Theme.blue }
            }
            Label { objectName: "txtTips"; width: parent.width; align: Text.AlignHCenter; wrap: true; color: Theme.textSoft }
        }
    }
    Row {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        spacing: 100

        Button { objectName: "btnCancle"; textName: "txtCancle"; width: 270; kind: Theme.blue }
        Button { objectName: "btnSure"; textName: "txtSure"; width: 270 }
    }
}
