#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <optional>

namespace melodeck {

// The announcement the feed is to bring into view; none after every change of account.
class AnnouncementReadingTargetNotifier : public Notifier<std::optional<qint64>>
{
    Q_OBJECT
    Q_PROPERTY(QVariant target READ target NOTIFY stateChanged)
public:
    explicit AnnouncementReadingTargetNotifier(Ref &ref);

    void set(qint64 id) { setState(id); }
    // Only while it still holds `id`.
    Q_INVOKABLE void clearIfActive(qint64 id)
    {
        if (state() == id)
            setState(std::nullopt);
    }
    QVariant target() const { return state() ? QVariant(*state()) : QVariant(); }
};

extern const NotifierProvider<AnnouncementReadingTargetNotifier> announcementReadingTargetProvider;

} // namespace melodeck
