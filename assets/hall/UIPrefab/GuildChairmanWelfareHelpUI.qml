import QtQuick
import Coral.Kit

// The rules of the chairman's welfare.
Dialog {
    title: "福利规则"
    panelWidth: 1100; panelHeight: 580

    Well {
        id: page
        anchors.fill: parent
        ScrollView {
            anchors { fill: parent; margins: Theme.margin }
            Label {
                objectName: "TextHelp"
                width: page.width - 2 * Theme.margin
                wrap: true; valign: Text.AlignTop; lineHeight: 1.5; size: Theme.normal
                text: "1. 公会成员在渔场捕鱼时会为公会积累贡献。\n" +
                      "2. 会长每天可领取一次福利，福利的金币按公会贡献计算，贡献越高福利越多。\n" +
                      "3. 当天的福利领取后，次日才能再次领取。\n" +
                      "4. 只有会长可以查看和领取会长福利。"
            }
        }
    }
}
