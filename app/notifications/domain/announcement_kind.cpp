/*
 * Maps the service's kind text to a glyph and a label, matching it exactly as sent: a lower-case
 * "feature" gets the general glyph and looks up another translation key.
 */
#include "notifications/domain/announcement_kind.h"

#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

AnnouncementKindGlyph announcementKindGlyph(const QString &kind)
{
    if (kind == u"FEATURE")
        return AnnouncementKindGlyph::feature;
    if (kind == u"MAINTENANCE")
        return AnnouncementKindGlyph::maintenance;
    return AnnouncementKindGlyph::general;
}

QString announcementKindLabel(const QString &kind)
{
    const QString key = u"announcements.kinds."_s + kind;
    const Translator &translator = Translator::instance();
    return Tr::upper(translator.hasKey(key) ? translator.text(key) : kind);
}

} // namespace melodeck
