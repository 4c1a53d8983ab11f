/*
 * Paints a message's text as a QML item and opens the links in it. Setters that affect the layout
 * mark it stale through invalidate(); ensureLaidOut() then builds or re-breaks the ChatTextLayout,
 * publishes the implicit size and emits measured(). Painting, link lookup and the reported metrics
 * all read that one layout. In a window the work waits for the polish step, so sizes read before
 * it are still those of the previous layout.
 */
#include "chat/conversation/text/chat_message_text.h"

#include "components/app_toast_notifier.h"
#include "localization/translator.h"
#include "platform_providers.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"
#include "url_opener/url_opener.h"

#include <QCursor>
#include <QPainter>
#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Read only when a text is shaped, so texts laid out earlier keep their weight until something
// reshapes them.
bool g_boldText = false;

} // namespace

ChatMessageText::ChatMessageText(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // Only the alignment is set without a setter; it changes the drawing alone.
    connect(this, &ChatMessageText::layoutChanged, this, [this] { update(); });
}

ChatMessageText::~ChatMessageText() = default;

void ChatMessageText::setBoldTextForTesting(bool on)
{
    g_boldText = on;
}

void ChatMessageText::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    invalidate(true);
    emit layoutChanged();
}

void ChatMessageText::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    invalidate(true);
    emit layoutChanged();
}

void ChatMessageText::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    // The colour goes into the shaped text, where the link formats are mixed from it, so a repaint
    // alone wouldn't do.
    invalidate(true);
    emit layoutChanged();
}

void ChatMessageText::setEnlarge(bool on)
{
    if (on == m_enlarge)
        return;
    m_enlarge = on;
    invalidate(true);
    emit layoutChanged();
}

void ChatMessageText::setLinks(bool on)
{
    if (on == m_linksOn)
        return;
    m_linksOn = on;
    invalidate(true);
    emit layoutChanged();
}

void ChatMessageText::setMaxWidth(double width)
{
    if (qFuzzyCompare(width, m_maxWidth))
        return;
    m_maxWidth = width;
    invalidate(false);
    emit layoutChanged();
}

int ChatMessageText::linkCount() const
{
    return m_layout ? int(m_layout->links().size()) : 0;
}

void ChatMessageText::invalidate(bool reshape)
{
    // A pending reshape must survive a later width change: new text followed by a new width before
    // the next polish still has to be shaped.
    m_reshape = m_reshape || reshape;
    m_dirty = true;
    // QML sets the properties one by one: the text is shaped once, when they are all set.
    if (!isComponentComplete())
        return;
    // Polish runs before the next frame and so merges several changes; an item outside a window
    // gets none and is laid out at once.
    if (window())
        polish();
    else
        ensureLaidOut();
}

void ChatMessageText::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    ensureLaidOut();
}

void ChatMessageText::updatePolish()
{
    ensureLaidOut();
}

void ChatMessageText::ensureLaidOut()
{
    if (!m_dirty)
        return;
    // Cleared before the work, since setImplicitSize() and measured() can run handlers that change
    // a property again; clearing it afterwards would lose that change.
    m_dirty = false;
    // A new width only breaks the shaped text into lines again.
    if (m_reshape || !m_layout) {
        m_layout = std::make_unique<ChatTextLayout>(
            m_text, ChatTextLayout::Options{.font = m_font,
                                            .color = m_color,
                                            .enlargeInlineEmoji = m_enlarge,
                                            .links = m_linksOn,
                                            .boldText = g_boldText});
        m_reshape = false;
    }
    m_metrics = m_layout->layout(m_maxWidth);
    setImplicitSize(m_layout->size().width(), m_layout->size().height());
    const bool linked = !m_layout->links().isEmpty();
    // Without links the item takes neither buttons nor hover, and presses go on to the items
    // beneath it.
    setAcceptedMouseButtons(linked ? Qt::LeftButton : Qt::NoButton);
    setAcceptHoverEvents(linked);
    emit measured();
    update();
}

void ChatMessageText::paint(QPainter *painter)
{
    if (!m_layout)
        return;
    painter->setRenderHint(QPainter::TextAntialiasing);
    const double left = m_alignRight ? std::max(0.0, width() - m_layout->size().width()) : 0;
    m_layout->draw(*painter, QPointF(left, 0), m_alignRight ? Qt::AlignRight : Qt::AlignLeft);
}

bool ChatMessageText::openLinkAt(double x, double y)
{
    if (!m_layout)
        return false;
    const std::optional<QUrl> url = m_layout->linkAt(QPointF(x, y));
    if (!url)
        return false;
    ProviderContainer *container = containerForEngine(qmlEngine(this));
    if (!container)
        return false;
    // A link that fails to open shows a toast and still gives true: the result tells that a link
    // was there and was handed on.
    if (!container->read(urlOpenerProvider)->open(*url))
        container->notifier(appToastProvider).showErrorToast(Tr::t(u"common.generic_error"_s));
    return true;
}

void ChatMessageText::mousePressEvent(QMouseEvent *event)
{
    m_pressed = m_layout ? m_layout->linkAt(event->position()) : std::nullopt;
    if (!m_pressed) {
        event->ignore();
        return;
    }
    event->accept();
}

void ChatMessageText::mouseReleaseEvent(QMouseEvent *event)
{
    const std::optional<QUrl> pressed = std::exchange(m_pressed, std::nullopt);
    // Only a release over the same address as the press opens it, so dragging off a link cancels
    // the click; the exchange above has forgotten the press either way.
    if (pressed && m_layout && m_layout->linkAt(event->position()) == pressed)
        openLinkAt(event->position().x(), event->position().y());
}

void ChatMessageText::hoverMoveEvent(QHoverEvent *event)
{
    const bool overLink = m_layout && m_layout->linkAt(event->position());
    if (overLink)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

} // namespace melodeck
