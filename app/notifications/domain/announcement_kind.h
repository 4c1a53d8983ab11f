#pragma once

#include <QString>

namespace melodeck {

enum class AnnouncementKindGlyph { general, feature, maintenance };

// The feature and maintenance kinds have their own glyph; every other kind the general one.
AnnouncementKindGlyph announcementKindGlyph(const QString &kind);
// The upper-cased translation of "announcements.kinds." and the kind; a kind without a text
// shows the service's own kind upper-cased, without asking for the missing key.
QString announcementKindLabel(const QString &kind);

} // namespace melodeck
