/*
 * Turns key presses into viewer actions by filtering the events of the whole application between
 * start() and stop(). A press is acted on only while the screen is mounted and nothing lies over
 * it, which is worked out from the item tree and the window's popup layer. The back key goes
 * through the screen's close guard; other keys are mapped to a command that changes the song or
 * the zoom.
 */
#include "features/viewer/song_preview_screen_keys.h"

#include "features/viewer/song_preview_notifier.h"
#include "features/viewer/song_preview_screen_state.h"
#include "features/viewer/song_zoom_rules.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// The item of the window's popup layer, where dialogs and menus open.
QQuickItem *popupLayerOf(QQuickWindow *window)
{
    for (QQuickItem *child : window->contentItem()->childItems()) {
        // The layer is recognised by its class name, and the prefix test also accepts names with a
        // suffix. Without such a child the result is null and no popup is looked for.
        if (QByteArray(child->metaObject()->className()).startsWith("QQuickOverlay"))
            return child;
    }
    return nullptr;
}

} // namespace

SongPreviewScreenKeys::SongPreviewScreenKeys(SongPreviewScreenState &screen)
    : QObject(&screen), m_screen(screen)
{
}

void SongPreviewScreenKeys::start()
{
    QCoreApplication::instance()->installEventFilter(this);
}

void SongPreviewScreenKeys::stop()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool SongPreviewScreenKeys::isTopmost() const
{
    QQuickItem *screenItem = m_screen.screenItem();
    if (!screenItem || !screenItem->isVisible() || !screenItem->window())
        return false;
    QQuickWindow *window = screenItem->window();
    QQuickItem *layer = popupLayerOf(window);
    QQuickItem *popupOfScreen = nullptr;
    // The climb to the window's root item notes which popup holds the screen, if one does, and
    // stops early when a stack shows another page.
    for (QQuickItem *item = screenItem; item && item->parentItem(); item = item->parentItem()) {
        QQuickItem *parent = item->parentItem();
        if (parent == layer)
            popupOfScreen = item;
        // A page under another page of a stack is covered.
        if (parent->inherits("QQuickStackView") &&
            parent->property("currentItem").value<QQuickItem *>() != item)
            return false;
    }
    if (!layer)
        return true;
    const QList<QQuickItem *> popups = layer->childItems();
    // Only popups listed after the screen's own can cover it: with the screen in popup 1 of 0 to
    // 2, just popup 2 is checked. A screen outside the layer is covered by any visible popup.
    const qsizetype from = popupOfScreen ? popups.indexOf(popupOfScreen) + 1 : 0;
    for (qsizetype i = from; i < popups.size(); ++i) {
        if (popups[i]->isVisible())
            return false;
    }
    return true;
}

bool SongPreviewScreenKeys::eventFilter(QObject *watched, QEvent *event)
{
    // An application filter sees the same press again for each object it is delivered to. Taking
    // it only at the window keeps one press from acting twice.
    if (event->type() != QEvent::KeyPress || !qobject_cast<QWindow *>(watched))
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // The system back pops the viewer's route, through the guard.
    if (key->key() == Qt::Key_Back && m_screen.mounted() && isTopmost()) {
        // When allowPop() refuses, it has already started the close request itself, so the key is
        // used up in both cases.
        if (m_screen.allowPop())
            m_screen.close();
        return true;
    }
    return handlePreviewKey(key->key(), key->modifiers(), key->text());
}

bool SongPreviewScreenKeys::handlePreviewKey(int key, Qt::KeyboardModifiers modifiers,
                                             const QString &text)
{
    if (!m_screen.mounted() || !isTopmost())
        return false;
    // A recognised key counts as handled even if its action then does nothing, as with the next
    // song key on the last song.
    switch (previewKeyCommand(key, modifiers, text, m_screen.isPerformanceHost())) {
    case PreviewKeyCommand::none:
        return false;
    case PreviewKeyCommand::previousSong:
        goToAdjacentSongFromShortcut(-1);
        return true;
    case PreviewKeyCommand::nextSong:
        goToAdjacentSongFromShortcut(1);
        return true;
    case PreviewKeyCommand::largerText:
        adjustTextSizeFromShortcut(1);
        return true;
    case PreviewKeyCommand::smallerText:
        adjustTextSizeFromShortcut(-1);
        return true;
    }
    return false;
}

void SongPreviewScreenKeys::goToAdjacentSongFromShortcut(int step)
{
    if (m_screen.tools()->activeBottomPanel())
        return;
    SongPreviewLiveControls *live = m_screen.liveControls();
    // A live participant who follows the session may be refused here; the guard gets the text key
    // for the refusal.
    if (live && live->guardCurrentSyncedParticipantAction(u"sets.live_sync_read_only"_s))
        return;
    const int index = m_screen.contextIndex();
    if (index < 0)
        return;
    // The ends do not wrap: at index 0 a step of -1 gives -1 and is dropped.
    const int target = index + step;
    if (target < 0 || target >= m_screen.contextCount())
        return;
    m_screen.navigation()->goToAdjacentSong(m_screen.mayPublishLive(), target);
}

void SongPreviewScreenKeys::adjustTextSizeFromShortcut(double step)
{
    SongPreviewNotifier *notifier = m_screen.previewNotifier();
    if (!notifier)
        return;
    const SongPreviewState state = notifier->state();
    const bool diagrams = m_screen.showsChordDiagrams();
    // The diagram zoom is scaled up so that one step means the same for both modes; it is divided
    // by the same factor before it is stored.
    const double current = diagrams ? state.diagramZoom * diagramZoomScale : state.fontSize;
    const double next = clampPreviewZoomSize(diagrams, current + step);
    // At a limit the clamp gives back the current size, so nothing is stored and no label appears.
    if (next == current)
        return;
    if (diagrams)
        notifier->setDiagramZoom(next / diagramZoomScale);
    else
        notifier->setFontSize(next);
    // The key's change is stored at once: an open panel shows it and keeps it when cancelled.
    m_screen.tools()->keepStoredZoomInToolsPanel(notifier->state());
    m_screen.zoom()->showTextZoomLabel(diagrams, next);
}

} // namespace melodeck
