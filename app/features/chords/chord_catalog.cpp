/*
 * Gives read access to one validated catalogue held behind a shared pointer, so copying a
 * ChordCatalog copies the pointer and not the rows. Both factories end in
 * ChordCatalogReader::read, which means an instance starts from a document that passed the
 * reader's rules. Beyond the plain accessors it judges modifier lists against a form, recognises
 * special tokens and section names, and hands the parser its prepared spelling tables.
 */
#include "features/chords/chord_catalog.h"

#include "features/chords/catalog_modifier_rules.h"
#include "features/chords/chord_catalog_data.h"
#include "features/chords/chord_catalog_format_error.h"
#include "features/chords/chord_catalog_reader.h"
#include "json/bounded_json.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The whole text is the name, optionally followed by blanks and a number.
bool matchesSectionName(QStringView token, const QString &name, bool numbering)
{
    // The size test comes first because first() requires the token to hold at least that many
    // characters.
    if (token.size() < name.size() ||
        token.first(name.size()).compare(name, Qt::CaseInsensitive) != 0)
        return false;
    QStringView rest = token.sliced(name.size());
    if (rest.isEmpty())
        return true;
    if (!numbering)
        return false;
    // With the name "Verse" and numbering on, "Verse 2" and "Verse2" match, "Verse 2a" fails
    // because text remains, and "Verse " fails because no digit follows.
    qsizetype i = 0;
    while (i < rest.size() && rest.at(i).isSpace())
        ++i;
    const qsizetype digitsStart = i;
    while (i < rest.size() && rest.at(i) >= u'0' && rest.at(i) <= u'9')
        ++i;
    return i == rest.size() && i > digitsStart;
}

bool isRepeated(QStringView token, const QString &unit)
{
    // An empty token would pass the loop without one comparison, so it is refused here. The
    // remainder test keeps every slice inside the token. The unit must not be empty, as its size
    // is the divisor.
    if (token.isEmpty() || token.size() % unit.size() != 0)
        return false;
    for (qsizetype i = 0; i < token.size(); i += unit.size()) {
        if (token.sliced(i, unit.size()) != unit)
            return false;
    }
    return true;
}

} // namespace

ChordCatalog::ChordCatalog(std::shared_ptr<const ChordCatalogData> data) : d(std::move(data)) {}

ChordCatalog ChordCatalog::fromJson(const CatalogJson &document)
{
    return ChordCatalog(ChordCatalogReader::read(document));
}

ChordCatalog ChordCatalog::decode(const QByteArray &jsonText)
{
    CatalogJson document;
    // A syntax error leaves as the same exception type as a broken catalogue rule, so callers have
    // one type to catch.
    try {
        document = parseJson(jsonText);
    } catch (const std::exception &error) {
        throw ChordCatalogFormatError(u"Invalid chord catalog: "_s +
                                      QString::fromUtf8(error.what()));
    }
    return fromJson(document);
}

const CatalogJson &ChordCatalog::document() const
{
    return d->document;
}
int ChordCatalog::schemaVersion() const
{
    return d->schemaVersion;
}
int ChordCatalog::revision() const
{
    return d->revision;
}
const QString &ChordCatalog::storageProfileId() const
{
    return d->storageProfileId;
}
const CatalogTable<CatalogNote> &ChordCatalog::notes() const
{
    return d->notes;
}
const CatalogTable<CatalogProfile> &ChordCatalog::profiles() const
{
    return d->profiles;
}
const CatalogTable<CatalogOrderedEntry> &ChordCatalog::styles() const
{
    return d->styles;
}
const CatalogTable<CatalogOrderedEntry> &ChordCatalog::groups() const
{
    return d->groups;
}
const CatalogTable<CatalogForm> &ChordCatalog::forms() const
{
    return d->forms;
}
const CatalogTable<CatalogModifier> &ChordCatalog::modifiers() const
{
    return d->modifiers;
}
const CatalogTable<CatalogSectionTag> &ChordCatalog::sections() const
{
    return d->sections;
}

const CatalogTable<CatalogSpecialToken> &ChordCatalog::specialTokens() const
{
    return d->specialTokens;
}

const QList<CatalogAmbiguousAlias> &ChordCatalog::ambiguousAliases() const
{
    return d->ambiguousAliases;
}

bool ChordCatalog::allowsModifiers(const CatalogForm &form, const QStringList &modifierIds) const
{
    return modifiersAllowed(d->modifiers, form, modifierIds);
}

QStringList ChordCatalog::orderedModifiers(const QStringList &modifierIds) const
{
    return modifiersInOrder(d->modifiers, modifierIds);
}

std::optional<QString> ChordCatalog::specialKind(QStringView token) const
{
    // Entries are tried in document order and the first match wins, so an earlier prefix entry can
    // hide a later exact one. A prefix needs at least one more character after it; the bare text
    // alone does not match.
    for (const CatalogSpecialToken &special : d->specialTokens) {
        bool matches = false;
        if (special.kind == u"prefix")
            matches = token.size() > special.text.size() && token.startsWith(special.text);
        else if (special.kind == u"exact")
            matches = token == special.text;
        else
            matches = isRepeated(token, special.text);
        if (matches)
            return special.id;
    }
    return std::nullopt;
}

bool ChordCatalog::isSection(QStringView token) const
{
    const QStringView trimmed = token.trimmed();
    for (const CatalogSectionTag &tag : d->sections) {
        for (const QStringList *list : {&tag.names, &tag.aliases}) {
            for (const QString &name : *list) {
                if (matchesSectionName(trimmed, name, tag.numbering))
                    return true;
            }
        }
    }
    return false;
}

const QList<QList<CatalogFormSpelling>> &ChordCatalog::formSpellings(qsizetype profileIndex) const
{
    // Indexes follow profiles(), and at() needs one inside that table.
    return d->formSpellings.at(profileIndex);
}

const QList<ModifierSpelling> &ChordCatalog::modifierSpellings() const
{
    return d->modifierSpellings;
}

qsizetype ChordCatalog::longestReading(qsizetype profileIndex) const
{
    return d->longestReading.at(profileIndex);
}

CatalogParseCache &ChordCatalog::parseCache() const
{
    // The cache is a mutable member of the shared data, so it can be filled through a const
    // catalogue and copies of the catalogue use the same one.
    return d->parseCache;
}

} // namespace melodeck
