// An editor session over stored text, then one edit: the input holds the stored text,
// a zero byte and the edited display text.

#include "fuzz_input.h"

#include "features/chords/chord_editor_session.h"

using namespace Qt::StringLiterals;
using namespace melodeck;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype split = bytes.indexOf('\0');
    const QString stored = QString::fromUtf8(split < 0 ? bytes : bytes.first(split));
    const CatalogChordParser parser(fuzz::assetCatalog());
    for (const CatalogProfile &profile : parser.catalog().profiles()) {
        ChordEditorSession session(parser, profile.id, u"symbolic"_s, stored);
        // Untouched, the session gives back exactly what it was given.
        fuzz::check(session.storageContent() == stored);
        session.updateText(session.text());
        fuzz::check(session.storageContent() == stored);
        if (split >= 0) {
            session.updateText(QString::fromUtf8(bytes.sliced(split + 1)));
            session.storageContent();
            session.validateWrite(stored);
        }
    }
    return 0;
}
