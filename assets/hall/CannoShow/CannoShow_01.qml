// Cannon 2 as the gun-change screen shows it: standing in its ring.
import QtQuick
import Coral.Kit

Item {
    Picture { source: "Art/Cannon/base_01"; x: -120; y: -60; width: 240; height: 240 }
    Picture { source: "Art/Cannon/cannon_01"; x: -94; y: -170; width: 188; height: 236 }
}
