import QtQuick
import Melodeck.Theme
import Melodeck.Components
import Melodeck.Dashboards

// A pulse number: it starts from the number last shown under its key, and moves only to a
// known value that differs from it.
CompactAnimatedCount {
    id: count

    property string cacheKey
    property var countValue: null
    property bool unknown: false

    value: remembered.displayValue
    animateFromZero: true

    RememberedCount {
        id: remembered
        table: "desktop"
        key: count.cacheKey
        value: count.countValue
        unknown: count.unknown
    }
}
