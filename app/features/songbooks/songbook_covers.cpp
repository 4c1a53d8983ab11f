/*
 * Wraps the cover rules in types that QML can read: lists of maps, strings and colours. Untyped
 * values from QML pass through optionalText first, so undefined, null and anything that is not a
 * string count as absent before a rule sees them. The object keeps no state of its own, which is
 * why its properties can be constant.
 */
#include "features/songbooks/songbook_covers.h"

#include "features/songbooks/rules/songbook_cover_colors.h"
#include "features/songbooks/rules/songbook_cover_icons.h"
#include "features/songbooks/rules/songbook_cover_marks.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

std::optional<QString> optionalText(const QVariant &value)
{
    // Only type and nullness are tested, so an empty string still counts as present.
    if (!value.isValid() || value.isNull() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

QString markName(CoverSelectionMark mark)
{
    switch (mark) {
    case CoverSelectionMark::none:
        return u"none"_s;
    case CoverSelectionMark::lock:
        return u"lock"_s;
    case CoverSelectionMark::empty:
        return u"empty"_s;
    case CoverSelectionMark::check:
        return u"check"_s;
    }
    // Gives a value outside the enum a defined result; the four marks have all returned above.
    return u"none"_s;
}

} // namespace

QString SongbookCovers::defaultColor() const
{
    return QString::fromLatin1(kDefaultSongbookCoverColor);
}

QString SongbookCovers::defaultIcon() const
{
    return QString::fromLatin1(kDefaultSongbookCoverIcon);
}

QVariantList SongbookCovers::iconOptions() const
{
    QVariantList options;
    for (const SongbookCoverIconOption &option : songbookCoverIconOptions())
        options.append(QVariantMap{{u"name"_s, option.name},
                                   {u"glyph"_s, option.icon.glyph},
                                   {u"badge"_s, option.icon.badge}});
    return options;
}

QVariantList SongbookCovers::colorOptions() const
{
    QVariantList options;
    for (const SongbookCoverColorOption &option : songbookCoverColorOptions())
        options.append(QVariantMap{{u"value"_s, option.value}, {u"nameKey"_s, option.nameKey}});
    return options;
}

QColor SongbookCovers::defaultAccent() const
{
    // fromRgba keeps the alpha held in the constant, whereas QColor's constructor from a QRgb
    // would ignore it and make the colour opaque.
    return QColor::fromRgba(kDefaultCoverAccent);
}

QVariantMap SongbookCovers::icon(const QVariant &name) const
{
    const SongbookCoverGlyph glyph = songbookCoverIconFor(optionalText(name));
    return {{u"glyph"_s, glyph.glyph}, {u"badge"_s, glyph.badge}};
}

QString SongbookCovers::iconNameOrDefault(const QVariant &name) const
{
    return songbookCoverIconNameOrDefault(optionalText(name));
}

QString SongbookCovers::colorOrDefault(const QVariant &value) const
{
    // Any string comes back as it is, even one that colorOptions does not offer; the default
    // replaces only an absent value.
    return optionalText(value).value_or(defaultColor());
}

QString SongbookCovers::colorNameKey(const QString &value) const
{
    return songbookCoverColorNameKey(value);
}

QVariantMap SongbookCovers::cardLook(const QVariant &coverImageUrl, bool isSelectionMode,
                                     bool isSelectable, bool isSelected) const
{
    // An absent cover URL goes on as nullopt, so the rule and not this wrapper decides whether an
    // image shows.
    const SongbookCoverCardLook look = songbookCoverCardLook(
        optionalText(coverImageUrl), isSelectionMode, isSelectable, isSelected);
    return {{u"showsImage"_s, look.showsImage},
            {u"mark"_s, markName(look.mark)},
            {u"selectedFrame"_s, look.selectedFrame}};
}

QColor SongbookCovers::foregroundOn(const QColor &color) const
{
    return songbookCoverCheckColor(color);
}

} // namespace melodeck
