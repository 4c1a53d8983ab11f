#pragma once

#include "models/api/setlist_response.h"
#include "registry/provider.h"

#include <QHash>
#include <QList>

#include <memory>
#include <optional>

namespace melodeck {

// What the set-list collection knows beside its rows, kept for the whole run (the collection's
// state holder is rebuilt on every sign-in change, these are not): live sessions that started
// or ended here, shown instead of the service's "has_active_session" until a fetch that started
// after them meets the set list, and the counter that lets the last started fetch win.
class SetlistLiveOverrides
{
public:
    struct Entry
    {
        bool isActive = false;
        int revision = 0;
        friend bool operator==(const Entry &, const Entry &) = default;
    };

    // The revision a fetch starting now compares overrides with.
    int baseline() const { return m_overrideRevision; }
    // Starts a fetch; only the latest started one may apply its result.
    int startFetch() { return ++m_fetchGeneration; }
    bool isLatestFetch(int generation) const { return generation == m_fetchGeneration; }

    void mark(qint64 setlistId, bool isActive);
    std::optional<Entry> take(qint64 setlistId);
    void restore(qint64 setlistId, const std::optional<Entry> &entry);
    std::optional<Entry> entry(qint64 setlistId) const;

    // Rows of overrides newer than the baseline show the override; the others retire it.
    QList<SetlistResponse> apply(QList<SetlistResponse> rows, int baseline);
    SetlistResponse apply(const SetlistResponse &row, int baseline);

private:
    // The row as shown; true in `retired` when the fetch is newer than the override.
    std::optional<SetlistResponse> patched(const SetlistResponse &row, int baseline,
                                           bool &retired) const;

    QHash<qint64, Entry> m_overrides;
    int m_overrideRevision = 0;
    int m_fetchGeneration = 0;
};

// Watches nothing, so it lives as long as the registry.
extern const Provider<std::shared_ptr<SetlistLiveOverrides>> setlistLiveOverridesProvider;

} // namespace melodeck
