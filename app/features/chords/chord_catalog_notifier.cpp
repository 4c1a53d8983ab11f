/*
 * Publishes the local catalogue first and lets refresh replace it with a newer snapshot. refresh
 * waits for the present value, asks the repository, and publishes only when nothing else was
 * published meanwhile.
 */
#include "features/chords/chord_catalog_notifier.h"

#include "features/chords/chord_catalog_providers.h"

#include <QDebug>

using namespace Qt::StringLiterals;

namespace melodeck {

QCoro::Task<ChordCatalogSnapshotPtr> ChordCatalogNotifier::build()
{
    const std::shared_ptr<ChordCatalogRepository> repository =
        ref().watch(chordCatalogRepositoryProvider);
    co_return co_await repository->loadLocal();
}

QCoro::Task<> ChordCatalogNotifier::refresh()
{
    const AliveGuard alive = aliveGuard();
    ChordCatalogSnapshotPtr current;
    try {
        current = co_await future();
    } catch (const std::exception &error) {
        if (alive)
            qDebug().noquote() << u"Could not load chord catalog: "_s +
                                      QString::fromUtf8(error.what());
        co_return;
    }
    if (!alive)
        co_return;
    const std::shared_ptr<ChordCatalogRepository> repository =
        ref().read(chordCatalogRepositoryProvider);
    const ChordCatalogSnapshotPtr next = co_await repository->refresh(current);
    // The last test drops the result if another snapshot took the place of current during the
    // wait, so a slow request cannot overwrite it.
    if (!alive || !next || next == current || state().valueOrNull() != current)
        co_return;
    setState(AsyncValue<ChordCatalogSnapshotPtr>::data(next));
}

} // namespace melodeck
