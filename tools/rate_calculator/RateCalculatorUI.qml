// The rate calculator's panel: a total to list, the filter of a file of totals, and the filter's progress.
import QtQuick
import Coral.Kit

Dialog {
    title: "倍率组合"
    closeName: ""
    panelWidth: 1100
    panelHeight: 640

    Behaviour { type: "PalvorinRateCalculator" }

    Well {
        anchors.fill: parent

        Column {
            anchors.centerIn: parent
            spacing: Theme.margin

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                text: "1 到 8 个不同的单倍率相加"
                color: Theme.textSoft
            }
            InputField {
                objectName: "InputField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                placeholder: "输入倍率"
                align: Text.AlignHCenter
            }
            ProgressBar {
                objectName: "FillBg"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 640
                fillName: "Fill"
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 80

                Button { objectName: "btnCalculate"; width: 260; text: "列出组合" }
                Button { objectName: "btnFilter"; width: 260; text: "筛选文件"; kind: Theme.blue }
            }
        }
    }
}
