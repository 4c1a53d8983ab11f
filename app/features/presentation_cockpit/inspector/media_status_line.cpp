/*
 * Turns the gathered slideshow and upload states into one status line by testing rules in a fixed
 * order, where the first that holds wins. It keeps no state, so equal inputs give equal lines;
 * moving a rule changes which message hides another.
 */
#include "features/presentation_cockpit/inspector/media_status_line.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

constexpr QRgb kGrey = 0xFF8585A5;
constexpr QRgb kAmber = 0xFFFFB649;
constexpr QRgb kRed = 0xFFFF5555;
constexpr QRgb kGreen = 0xFF4ADE80;

// Leaves accent false, the action at none and its key empty; rules that need more set it on the
// result.
MediaStatusLine line(const QString &key, QRgb color, MediaStatusLine::Icon icon)
{
    MediaStatusLine result;
    result.textKey = key;
    result.color = color;
    result.icon = icon;
    return result;
}

} // namespace

MediaStatusLine mediaStatusLine(const MediaStatusInputs &in)
{
    using Icon = MediaStatusLine::Icon;
    using Action = MediaStatusLine::Action;
    if (!in.canEdit)
        return line(u"presentation.media_read_only"_s, kGrey, Icon::info);
    if (in.hasRemoteConflict) {
        MediaStatusLine result = line(u"presentation.media_conflict_desc"_s, kAmber, Icon::warning);
        result.action = Action::reload;
        result.actionKey = u"presentation.media_conflict_reload"_s;
        return result;
    }
    // An upload failure counts in both layouts. A slideshow that failed before it ever loaded
    // counts only with the save action; otherwise the later rules decide.
    if (in.uploadFailed || (in.slideshowFailed && (in.isLoaded || in.showSaveAction))) {
        MediaStatusLine result = line(u"presentation.media_not_saved"_s, kRed, Icon::warning);
        // Saving again needs a loaded slideshow, so before that the retry loads.
        result.action = in.isLoaded ? Action::retrySave : Action::retryLoad;
        result.actionKey = u"common.retry"_s;
        return result;
    }
    if (in.uploadSaving || in.slideshowSaving) {
        // The colour 0 is never meant to show: accent replaces it.
        MediaStatusLine result = line(u"presentation.media_saving_layout"_s, 0, Icon::progress);
        result.accent = true;
        return result;
    }
    if (in.showSaveAction && (!in.isLoaded || in.isLoading))
        return line(u"presentation.settings_loading_short"_s, kGrey, Icon::info);
    if (in.changed || (in.showSaveAction && in.uploadHasItems)) {
        MediaStatusLine result = line(u"presentation.media_unsaved_changes"_s, 0, Icon::pencil);
        result.accent = true;
        return result;
    }
    // Nothing is left to save here. Without a fresh save the compact row says "saved" in grey, and
    // the information box gives the reorder hint.
    if (!in.justSaved)
        return line(in.showSaveAction ? u"presentation.media_saved"_s
                                      : u"presentation.media_reorder_hint"_s,
                    kGrey, Icon::info);
    return line(u"presentation.media_saved"_s, kGreen, Icon::check);
}

bool mediaStatusSaveEnabled(const MediaStatusInputs &in)
{
    // Uploads count by pending files here, not by having items as in the unsaved rule. The edit
    // right is not tested; showsSaveButton does that.
    return in.isLoaded && !in.isLoading && !in.slideshowSaving && !in.uploadSaving &&
           (in.changed || in.uploadHasPendingFiles);
}

} // namespace melodeck
