#pragma once

#include "registry/notifier.h"
#include "registry/provider.h"

#include <QHash>
#include <QSet>

namespace melodeck {

// The set lists whose detail is on screen now. Each showing scope registers itself; a set list
// stays in the set until the last scope showing it hides.
class ActiveSetlistDetailIdsNotifier : public Notifier<QSet<qint64>>
{
    Q_OBJECT
public:
    explicit ActiveSetlistDetailIdsNotifier(Ref &ref);

    void show(const void *scope, qint64 setlistId);
    void hide(const void *scope);

private:
    void publishIds();

    QHash<const void *, qint64> m_idsByScope;
};

extern const NotifierProvider<ActiveSetlistDetailIdsNotifier> activeSetlistDetailIdsProvider;

} // namespace melodeck
