/*
 * Follows one item's song count through a registry subscription. Setting the kind or the id, or
 * being attached, leads to subscribe(), so the inputs may arrive in any order. Each change of the
 * followed provider then runs update(), which reads the value anew and emits changed().
 */
#include "shell/dashboards/home_item_count.h"

#include "features/library/songbook_providers.h"
#include "shell/ports/setlists_port.h"

using namespace Qt::StringLiterals;

namespace melodeck {

HomeItemCount::HomeItemCount(QObject *parent) : ScreenState(parent)
{
    m_state = u"loading"_s;
    connect(this, &HomeItemCount::inputsChanged, this, &HomeItemCount::subscribe);
}

void HomeItemCount::subscribe()
{
    if (!registry() || m_itemId < 0)
        return;
    const auto changed = [this](const auto &, const auto &) { update(); };
    // Any kind other than "setlist", an unset one included, is followed as a songbook.
    if (m_kind == u"setlist"_s)
        m_subscription = registry()->listen(setlistSongCountPortProvider(m_itemId), changed);
    else
        m_subscription = registry()->listen(songbookSongCountApiProvider(m_itemId), changed);
    // Shows the present value at once instead of waiting for the first change.
    update();
}

void HomeItemCount::update()
{
    if (m_kind == u"setlist"_s) {
        m_count = registry()->read(setlistSongCountPortProvider(m_itemId));
        m_state = u"known"_s;
    } else {
        const AsyncValue<qint64> count = registry()->read(songbookSongCountApiProvider(m_itemId));
        // An error is tested first, so it wins over a value held beside it.
        m_state = count.hasError() ? u"failed"_s : count.hasValue() ? u"known"_s : u"loading"_s;
        m_count = count.hasValue() ? static_cast<int>(count.value()) : 0;
    }
    Q_EMIT changed();
}

} // namespace melodeck
