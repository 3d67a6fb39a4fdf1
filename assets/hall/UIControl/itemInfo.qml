import QtQuick
import Coral.Kit

ItemCell {}
