import QtQuick

// The live badge of a running set list (the dot alone when compact).
SetlistLiveStatusBadge {
    status: "live"
}
