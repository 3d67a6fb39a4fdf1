import QtQuick
import Coral.Kit

// The rules of the guild's red packets.
Dialog {
    title: "红包规则"
    panelWidth: 1100; panelHeight: 680

    Well {
        id: page
        anchors.fill: parent
        ScrollView {
            anchors { fill: parent; margins: Theme.margin }
            Label {
                objectName: "TextHelp"
                width: page.width - 2 * Theme.margin
                wrap: true; valign: Text.AlignTop; lineHeight: 1.5; size: Theme.normal
                text: "1. 公会成员每天在渔场捕获的鱼都会计入公会红包进度，进度每满一格即可解锁一次抢红包。\n" +
                      "2. 每人每天最多可解锁的抢红包次数以进度条上的红包个数为准，次数次日清零。\n" +
                      "3. 红包池的金币来自成员捕鱼时的贡献，昨日未派发完的金币会留到今天继续派发。\n" +
                      "4. 每个红包的金币数量随机，手快有手慢无，抢到的金币直接放入背包。\n" +
                      "5. 红包排行按成员抢到的金币总数排列，快来争当公会第一吧！"
            }
        }
    }
}
