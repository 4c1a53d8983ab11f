/*
 * Ties a view model to the chord rendering: attached() subscribes to it, takes the current value
 * and builds once, and later values arrive through the listener. In both paths m_rendering is
 * replaced before rebuild(), since overrides read the catalogue from it.
 */
#include "features/chords/pickers/catalog_bound_object.h"

#include "features/chords/chord_catalog_providers.h"
#include "localization/translator.h"
#include "registry/provider_container.h"

namespace melodeck {

CatalogBoundObject::CatalogBoundObject(QObject *parent) : ScreenState(parent) {}

CatalogBoundObject::~CatalogBoundObject() = default;

void CatalogBoundObject::attached()
{
    listen(chordRenderingProvider, [this](const auto &, const ChordRendering &next) {
        m_rendering = next;
        rebuild();
    });
    m_rendering = registry()->read(chordRenderingProvider);
    rebuild();
}

QStringList CatalogBoundObject::notesAsWritten(const QStringList &notes,
                                               const MusicalNotationSystem &system,
                                               const ChordNotationStyle &style) const
{
    QStringList labels;
    // Transposing by 0 leaves the note where it is; the call serves only to spell it in the given
    // system and style.
    for (const QString &note : notes)
        labels.append(m_rendering.transposeChord(note, 0, style, system));
    return labels;
}

QString CatalogBoundObject::language()
{
    return Translator::instance().locale().language();
}

} // namespace melodeck
