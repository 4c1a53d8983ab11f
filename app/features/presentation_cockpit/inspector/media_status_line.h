#pragma once

#include <QColor>
#include <QString>

namespace melodeck {

// What the slideshow status line reads: the user's right, the slideshow's and the uploads'
// states, and whether a save just ended.
struct MediaStatusInputs
{
    bool canEdit = false;
    bool showSaveAction = false;
    bool hasRemoteConflict = false;
    bool isLoaded = false;
    bool isLoading = false;
    bool slideshowSaving = false;
    bool slideshowFailed = false;
    bool uploadSaving = false;
    bool uploadFailed = false;
    bool uploadHasItems = false;
    bool uploadHasPendingFiles = false;
    // The slides differ from the saved slideshow.
    bool changed = false;
    bool justSaved = false;
};

struct MediaStatusLine
{
    enum class Icon { info, warning, progress, pencil, check };
    enum class Action { none, reload, retrySave, retryLoad };
    QString textKey;
    QRgb color = 0xFF8585A5;
    // True: the accent's secondary colour in place of `color`.
    bool accent = false;
    Icon icon = Icon::info;
    Action action = Action::none;
    QString actionKey;
};

// The first rule that holds: read only, conflict, not saved, saving, loading, unsaved, saved.
MediaStatusLine mediaStatusLine(const MediaStatusInputs &inputs);
// The compact row's save button: loaded, idle, and something to save.
bool mediaStatusSaveEnabled(const MediaStatusInputs &inputs);

} // namespace melodeck
