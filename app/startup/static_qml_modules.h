#pragma once

// The QML modules of the static subsystem libraries. Included by exactly one
// source file of each program that shows the application's screens.

#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Melodeck_PlatformPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_CorePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_LocalizationPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ComponentsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ChordsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_AuthPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ShellPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_OrganizationsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ChordDiagramsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_LibraryPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_ViewerPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_SongbooksPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_EditorPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_SongsPlugin)
Q_IMPORT_QML_PLUGIN(Melodeck_AppPlugin)
