/*
 * Holds the texts under which the presentation's preferences are stored, and declares its logging
 * category. Renaming a text leaves values saved under the old one unread.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace melodeck {

// The presentation's preferences on this computer, shared by every set list.
inline const QString kPresentationStylePreference = QStringLiteral("lyrics_presentation_style");
inline const QString kMaxLinesPerSlidePreference =
    QStringLiteral("lyrics_presentation_max_lines_per_slide");
inline const QString kSplitSongsIntoColumnsPreference =
    QStringLiteral("lyrics_presentation_split_songs_into_columns");
inline const QString kAppendBlankSongSlidePreference =
    QStringLiteral("lyrics_presentation_append_blank_song_slide");
inline const QString kLastCountdownDurationPreference =
    QStringLiteral("lyrics_presentation_last_countdown_duration_seconds");

// Only a declaration: exactly one source file must define the category.
Q_DECLARE_LOGGING_CATEGORY(lcPresentation)

} // namespace melodeck
