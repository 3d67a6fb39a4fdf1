// The lobby in the deep-sea style.
import QtQuick
import Coral.Kit


HallLobby {
    shade: "#30000814"
    entries: [
        { name: "Classics", caption: "经典捕鱼", fish: "UI/HandBook/Anglerfish", look: { top: "#3fe0c8", bottom: "#0b7f8c", deep: "#064650" } },
        { name: "Athletics", caption: "竞技场", fish: "UI/HandBook/GhostShark", look: { top: "#7a8cff", bottom: "#2b3cb0", deep: "#161f66" } },
        { name: "Unopen", caption: "更多游戏", fish: "UI/HandBook/CrystalJellyfish", look: { top: "#ff7ac2", bottom: "#a0237a", deep: "#560f42" } }
    ]
}
