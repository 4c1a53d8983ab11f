#include "features/chords/pickers/catalog_bound_object.h"

#include "features/chords/chord_catalog_providers.h"
#include "localization/translator.h"
#include "registry/qml_holder.h"

namespace melodeck {

CatalogBoundObject::CatalogBoundObject(QObject *parent) : QObject(parent)
{
    connect(&Translator::instance(), &Translator::localeChanged, this, [this] {
        if (m_container)
            rebuild();
    });
}

CatalogBoundObject::~CatalogBoundObject() = default;

void CatalogBoundObject::componentComplete()
{
    m_container = containerForEngine(qmlEngine(this));
    if (!m_container)
        return;
    m_subscription = m_container->listen(chordRenderingProvider,
                                         [this](const auto &, const ChordRendering &next) {
                                             m_rendering = next;
                                             rebuild();
                                         });
    m_rendering = m_container->read(chordRenderingProvider);
    rebuild();
}

QStringList CatalogBoundObject::notesAsWritten(const QStringList &notes,
                                               const MusicalNotationSystem &system,
                                               const ChordNotationStyle &style) const
{
    QStringList labels;
    for (const QString &note : notes)
        labels.append(m_rendering.transposeChord(note, 0, style, system));
    return labels;
}

QString CatalogBoundObject::language()
{
    return Translator::instance().locale().language();
}

} // namespace melodeck
