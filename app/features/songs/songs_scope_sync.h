#pragma once

#include <QObject>
#include <QPointer>

namespace melodeck {

class ProviderContainer;

// Keeps the song library's scope in step with the stored scope and the accessible
// organisations, for the screen that owns it: the stored scope applies after the first
// frame; in unified mode ("one library choice everywhere") every change of the stored scope
// is followed, back to everything when nothing is stored; and an organisation that left the
// accessible list falls back to everything, its stored scope going too. Every change is
// made after the frame that saw its cause.
class SongsScopeSync : public QObject
{
public:
    explicit SongsScopeSync(ProviderContainer &container);

    // The accessible organisations or the library's scope changed.
    void checkAccess();

private:
    void followStoredScope();

    QPointer<ProviderContainer> m_container;
    bool m_followScheduled = false;
};

} // namespace melodeck
