/*
 * Holds the song query and notation inputs and turns every real change into a rebuild() of the
 * derived class. Content, flats and transposition form the query and go through changeQuery(),
 * which also moves the query's subscriptions; notation and difficulty only rebuild. Inputs may be
 * set before a registry exists: they are stored and announced, and attached() later subscribes and
 * does the first rebuild. Reads from the registry have fallbacks for that early phase.
 */
#include "features/chord_diagrams/chord_diagram_host.h"

#include "features/chord_diagrams/chord_diagram_preferences.h"
#include "features/chord_diagrams/guitar_library_providers.h"
#include "features/chord_diagrams/guitar_string_names.h"
#include "features/chords/chord_catalog_providers.h"
#include "localization/translator.h"

using namespace Qt::StringLiterals;

namespace melodeck {

ChordDiagramHost::ChordDiagramHost(QObject *parent) : ScreenState(parent) {}

void ChordDiagramHost::setContent(const QString &content)
{
    ChordQuery next = m_query;
    next.content = content;
    changeQuery(std::move(next));
}

QVariant ChordDiagramHost::preferFlats() const
{
    return m_query.preferFlats ? QVariant(*m_query.preferFlats) : QVariant();
}

void ChordDiagramHost::setPreferFlats(const QVariant &value)
{
    ChordQuery next = m_query;
    // Three states are kept apart: undefined or null from QML clears the preference, while false
    // is an explicit choice against flats.
    next.preferFlats =
        value.isValid() && !value.isNull() ? std::optional<bool>(value.toBool()) : std::nullopt;
    changeQuery(std::move(next));
}

void ChordDiagramHost::setTransposeSteps(int steps)
{
    ChordQuery next = m_query;
    next.transposeSteps = steps;
    changeQuery(std::move(next));
}

void ChordDiagramHost::setNotationSystem(const QString &id)
{
    if (id == m_system.id())
        return;
    m_system = MusicalNotationSystem(id);
    Q_EMIT inputsChanged();
    if (registry())
        rebuild();
}

void ChordDiagramHost::setNotationStyle(const QString &id)
{
    if (id == m_style.id())
        return;
    m_style = ChordNotationStyle(id);
    Q_EMIT inputsChanged();
    if (registry())
        rebuild();
}

void ChordDiagramHost::setGuitarDifficulty(int level)
{
    if (level == m_difficulty)
        return;
    m_difficulty = level;
    Q_EMIT inputsChanged();
    // The hook runs before rebuild(), and also without a registry, so a derived class can adjust
    // its state first.
    difficultyChanged();
    if (registry())
        rebuild();
}

void ChordDiagramHost::changeQuery(ChordQuery next)
{
    if (next == m_query)
        return;
    // Compared before the move below, which overwrites the old text and empties `next`.
    const bool textChanged = next.content != m_query.content;
    m_query = std::move(next);
    Q_EMIT inputsChanged();
    queryChanged(textChanged);
    if (registry()) {
        // Subscriptions move to the new query first, so rebuild() reads entries that are already
        // being listened to.
        subscribeQuery();
        rebuild();
    }
}

QString ChordDiagramHost::libraryStatus() const
{
    if (!registry())
        return u"loading"_s;
    const auto state = registry()->read(guitarLibraryProvider);
    // An error counts only once loading has ended, so a retry shows "loading" even if the state
    // still carries the earlier error.
    if (state.hasError() && !state.isLoading())
        return u"error"_s;
    return state.hasValue() && !state.isLoading() ? u"ready"_s : u"loading"_s;
}

QStringList ChordDiagramHost::stringNames() const
{
    return guitarStringNames(ChordRendering(parser()), m_system);
}

QString ChordDiagramHost::tuningLegend() const
{
    return Tr::t(u"chord_diagrams.standard_tuning"_s, {{u"notes"_s, stringNames().join(u' ')}});
}

void ChordDiagramHost::retryLibrary()
{
    // The listener set in attached() brings the reloaded state to the view.
    if (registry())
        registry()->invalidate(guitarLibraryProvider);
}

void ChordDiagramHost::attached()
{
    auto again = [this](const auto &, const auto &) { rebuild(); };
    listen(catalogChordParserProvider, again);
    listen(chordDiagramInstrumentProvider, again);
    listen(guitarLibraryProvider, again);
    subscribeQuery();
    rebuild();
}

void ChordDiagramHost::subscribeQuery()
{
    // The callback is empty on purpose: the subscription holds this query's entry, but a change in
    // it does not rebuild from here. Assigning replaces the previous query's subscription.
    m_variants = registry()->listen(guitarVoicingVariantsProvider(m_query),
                                    [](const auto &, const auto &) {});
    m_songModel = watchQuery();
}

std::optional<CatalogChordParser> ChordDiagramHost::parser() const
{
    if (!registry())
        return std::nullopt;
    const AsyncValue<CatalogChordParser> value = registry()->read(catalogChordParserProvider);
    if (!value.hasValue())
        return std::nullopt;
    return value.value();
}

ChordDiagramInstrument ChordDiagramHost::instrumentValue() const
{
    return registry() ? registry()->read(chordDiagramInstrumentProvider)
                      : ChordDiagramInstrument::guitar;
}

std::shared_ptr<const GuitarChordLibrary> ChordDiagramHost::library() const
{
    if (!registry())
        return nullptr;
    const auto state = registry()->read(guitarLibraryProvider);
    // Loading is not checked, so a reload that still carries a value returns it while
    // libraryStatus() says "loading". An error gives null even beside a value.
    if (!state.hasValue() || state.hasError())
        return nullptr;
    return state.value();
}

std::shared_ptr<GuitarVoicingVariants> ChordDiagramHost::variants() const
{
    return registry() ? registry()->read(guitarVoicingVariantsProvider(m_query)) : nullptr;
}

int ChordDiagramHost::variantIndex(const QString &identity, int count) const
{
    const auto chooser = variants();
    // Without a registry there is no chooser, and the first voicing, index 0, is used.
    return chooser ? chooser->indexFor(identity, count, m_difficulty) : 0;
}

} // namespace melodeck
