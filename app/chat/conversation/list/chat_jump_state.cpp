/*
 * Brings a chosen message into view and highlights it for a while. A reply tap or a focus id
 * becomes the pending target, after loading if the message is not held. After a frame the code
 * looks for the row's item: if it exists it is centred and highlighted, otherwise the list scrolls
 * towards an estimated position and tries again, within a limited number of attempts. Generation
 * numbers make the callbacks of superseded seeks and highlights do nothing. Timers run on the
 * panel's clock, so nothing animates without a panel that has rows.
 */
#include "chat/conversation/list/chat_jump_state.h"

#include "chat/conversation/list/chat_message_rows_model.h"
#include "chat/conversation/panel/conversation_chat_panel_state.h"

#include <QCoroTask>

#include <algorithm>
#include <cmath>

namespace melodeck {

namespace {

constexpr Milliseconds kFrame{16};

double easeOutCubic(double t)
{
    // Fast at first, then slowing: t = 0.5 gives 0.875, and t = 1 gives exactly 1, so the last
    // frame lands on the target.
    const double u = 1 - t;
    return 1 - u * u * u;
}

// Loads the messages around a target that is not held, then jumps; a failed load has shown
// its toast and moves nothing.
QCoro::Task<void> loadAndJump(QPointer<ChatJumpState> self,
                              QPointer<ConversationChatPanelState> panel, qint64 messageId,
                              std::function<void(qint64)> jump)
{
    if (!panel)
        co_return;
    std::optional<qint64> target;
    try {
        auto loading = panel->loadReplyContext(messageId);
        target = co_await loading;
    } catch (...) {
        co_return;
    }
    // Checked after the wait, because the object may have been destroyed during the load and the
    // load may have yielded no target.
    if (self && target)
        jump(*target);
}

} // namespace

ChatJumpState::ChatJumpState(QObject *parent) : QObject(parent) {}

ChatJumpState::~ChatJumpState()
{
    *m_alive = false;
    // The flag silences callbacks that still arrive; cancelling also takes the pending timers off
    // the clock.
    if (Clock *c = clock()) {
        c->cancel(m_highlightTimer);
        c->cancel(m_frameTimer);
    }
}

Clock *ChatJumpState::clock() const
{
    // Null without a panel or its rows, so callers test it before they schedule or animate.
    return m_panel && m_panel->rows() ? &m_panel->containerClock() : nullptr;
}

void ChatJumpState::afterFrame(std::function<void()> task)
{
    if (!m_panel)
        return;
    // The task may come due after this object is gone, so it runs only if the shared flag still
    // exists and is true.
    std::weak_ptr<bool> alive = m_alive;
    m_panel->afterFramePublic([alive, task = std::move(task)] {
        if (const auto shown = alive.lock(); shown && *shown)
            task();
    });
}

void ChatJumpState::setPanel(ConversationChatPanelState *panel)
{
    if (m_panel == panel)
        return;
    // Otherwise row changes of the previous panel would go on triggering tries here.
    QObject::disconnect(m_timelineConnection);
    m_panel = panel;
    if (m_panel)
        m_timelineConnection = connect(m_panel, &ConversationChatPanelState::rowsChanged, this,
                                       &ChatJumpState::followTimeline);
    emit changed();
    // The new panel may already hold its data, so the first try does not wait for a row change.
    followTimeline();
}

QVariant ChatJumpState::focusMessageId() const
{
    return m_focusId ? QVariant(*m_focusId) : QVariant();
}

void ChatJumpState::setFocusMessageId(const QVariant &id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // An invalid or null value, or one that does not convert to a number, clears the id.
    const std::optional<qint64> next =
        id.isValid() && !id.isNull() && ok ? std::optional(value) : std::nullopt;
    if (next == m_focusId)
        return;
    m_focusId = next;
    emit changed();
    // Each new id jumps once, when the conversation has loaded.
    if (next) {
        // Kept apart from m_focusId: the request is used up by one jump, while the property keeps
        // its value.
        m_focusRequest = next;
        followTimeline();
    }
}

void ChatJumpState::followTimeline()
{
    if (!m_panel || !m_panel->hasData())
        return;
    // Emptied before the jump, so that later row changes do not repeat it. Until the panel has
    // data the request stays waiting.
    if (const std::optional<qint64> request = std::exchange(m_focusRequest, std::nullopt)) {
        const qint64 id = *request;
        afterFrame([this, id] { jumpTo(id); });
    }
    // The change may have brought or moved the target's row, so a pending jump gets another try.
    if (m_target)
        schedulePendingReplyScroll();
}

void ChatJumpState::handleReplyPreviewTap(qint64 messageId)
{
    jumpTo(messageId);
}

void ChatJumpState::jumpTo(qint64 messageId)
{
    if (!m_panel || !m_panel->rows())
        return;
    // A message that is already held needs no load and starts scrolling at once.
    if (m_panel->rows()->indexOfMessage(messageId) >= 0) {
        startPendingReplyScroll(messageId);
        return;
    }
    QPointer<ChatJumpState> self(this);
    std::function<void(qint64)> jump = [self](qint64 target) {
        if (self)
            self->startPendingReplyScroll(target);
    };
    auto loading = loadAndJump(self, m_panel, messageId, std::move(jump));
    // Dropping the task handle does not stop the load; its result arrives through the jump
    // callback.
    static_cast<void>(loading);
}

void ChatJumpState::startPendingReplyScroll(qint64 messageId)
{
    // A new target replaces the pending one and gets the full number of attempts. A seek still
    // running is not stopped; its frames then look for the new target.
    m_target = messageId;
    m_attempts = 0;
    m_seeks = 0;
    m_didSeek = false;
    emit changed();
    schedulePendingReplyScroll();
}

void ChatJumpState::schedulePendingReplyScroll()
{
    // Several triggers before the next frame collapse into one try.
    if (m_tryScheduled)
        return;
    m_tryScheduled = true;
    afterFrame([this] {
        // Cleared before the try, which may need to schedule the next one.
        m_tryScheduled = false;
        tryScrollToPendingReply();
    });
}

void ChatJumpState::tryScrollToPendingReply()
{
    if (!m_target || !m_panel || !m_panel->rows())
        return;
    const int row = m_panel->rows()->indexOfMessage(*m_target);
    // The message is not among the rows at present; waiting for it uses up attempts as well.
    if (row < 0) {
        retryPendingReplyScroll();
        return;
    }
    if (QQuickItem *item = rowItem(row)) {
        finishPendingReplyScroll(*m_target, item);
        return;
    }
    // While a seek runs each of its frames tries again.
    if (m_seeking)
        return;
    // Gives up without a highlight once the attempts are used up.
    if (m_attempts >= kMaxJumpAttempts) {
        cancelPendingReplyScroll();
        return;
    }
    // Seeks are counted here and retries inside retryPendingReplyScroll, so no attempt counts
    // twice.
    if (seekTowardPendingReply(row))
        ++m_attempts;
    else
        retryPendingReplyScroll();
}

bool ChatJumpState::seekTowardPendingReply(int row)
{
    const std::optional<JumpScrollState> scroll = scrollState();
    // True tells the caller not to retry by frame. When the list has no height yet, the next row
    // change brings the next try.
    if (m_seeking || !scroll)
        return true;
    const int count = m_panel->rows()->messageRowCount();
    const std::optional<double> target =
        targetPixelsForPendingReply(row, count, builtMessagePositions(), *scroll);
    // A move of less than 1 px would build no new rows, so the caller is told to retry on a later
    // frame instead.
    if (!target || std::abs(*target - scroll->offset) < 1)
        return false;
    m_seeking = true;
    m_didSeek = true;
    ++m_seeks;
    // Captured by the handler below, which must not touch the state once this seek has been
    // cancelled or its row has been found.
    const int generation = ++m_seekGeneration;
    emit changed();
    // The estimate is an offset from the newest end, while the animation moves contentY, hence the
    // conversion.
    animateTo(contentYAt(*target),
              replyPreviewSeekDurationFor(scroll->offset, *target, scroll->viewportHeight),
              [this, generation] {
                  if (generation != m_seekGeneration)
                      return;
                  m_seeking = false;
                  emit changed();
                  schedulePendingReplyScroll();
              });
    return true;
}

void ChatJumpState::retryPendingReplyScroll()
{
    ++m_attempts;
    // Starting from 0, five retries are scheduled and the sixth cancels the jump.
    if (m_attempts >= kMaxJumpAttempts)
        cancelPendingReplyScroll();
    else
        schedulePendingReplyScroll();
}

void ChatJumpState::cancelPendingReplyScroll()
{
    // Makes the done handler of a running seek return early, so that it schedules no further try.
    ++m_seekGeneration;
    m_target.reset();
    m_attempts = 0;
    m_didSeek = false;
    m_seeking = false;
    emit changed();
}

void ChatJumpState::finishPendingReplyScroll(qint64 messageId, QQuickItem *row)
{
    // Stays false when the area or the row has no height, which leads to a scroll.
    bool visible = false;
    if (m_area && m_area->height() > 0 && row->height() > 0) {
        // In the area's coordinates the visible range starts at 0 and ends at its height.
        const QRectF rect = row->mapRectToItem(m_area, QRectF(0, 0, row->width(), row->height()));
        visible = isTargetFullyVisible(0, m_area->height(), rect.top(), rect.bottom());
    }
    // After a seek the row is centred even if it is already visible, because it may have been
    // caught while the list was still moving.
    const bool mustScroll = m_didSeek || !visible;
    // Raised before animateTo, which runs the done handler of the animation it replaces; with the
    // old number that handler would schedule another try.
    ++m_seekGeneration;
    m_seeking = false;
    if (mustScroll && m_view) {
        // The row's middle on the viewport's middle, within the list's extent.
        const double originY = m_view->property("originY").toDouble();
        const double contentHeight = m_view->property("contentHeight").toDouble();
        const double top = originY;
        const double bottom = std::max(top, originY + contentHeight - m_view->height());
        // Rows near an end cannot reach the middle. With originY 0, content of 1000 and a view of
        // 400, a row at 900 with height 60 asks for 730 and gets 600.
        animateTo(std::clamp(row->y() + row->height() / 2 - m_view->height() / 2, top, bottom),
                  kJumpCentreMs, [] {});
    }
    m_target.reset();
    m_attempts = 0;
    m_didSeek = false;
    emit changed();
    if (Clock *c = clock()) {
        c->cancel(m_highlightTimer);
        std::weak_ptr<bool> alive = m_alive;
        // The centring takes 320 ms, so the longer delay of 340 starts the highlight once the row
        // has come to rest.
        m_highlightTimer = c->schedule(
            Milliseconds(mustScroll ? kJumpHighlightAfterScrollMs : kJumpHighlightStillMs),
            [this, alive, messageId] {
                if (const auto shown = alive.lock(); shown && *shown)
                    startJumpHighlight(messageId);
            });
    }
}

void ChatJumpState::startJumpHighlight(qint64 messageId)
{
    Clock *c = clock();
    if (!c)
        return;
    c->cancel(m_highlightTimer);
    // Ties the clearing timer to this highlight; a later highlight raises the number, and the
    // older timer then clears nothing.
    const int generation = ++m_highlightGeneration;
    m_panel->rows()->setHighlight(messageId, generation);
    std::weak_ptr<bool> alive = m_alive;
    m_highlightTimer = c->schedule(Milliseconds(kJumpHighlightMs), [this, alive, generation] {
        const auto shown = alive.lock();
        if (!shown || !*shown || generation != m_highlightGeneration || !m_panel ||
            !m_panel->rows())
            return;
        m_highlightTimer = 0;
        m_panel->rows()->setHighlight(std::nullopt, 0);
    });
}

QQuickItem *ChatJumpState::rowItem(int row) const
{
    if (!m_view)
        return nullptr;
    QQuickItem *item = nullptr;
    // The list returns null for a row it has not created, which tells the caller to seek. The same
    // result follows if the call fails.
    QMetaObject::invokeMethod(m_view, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, item),
                              Q_ARG(int, row));
    return item && item->isVisible() ? item : nullptr;
}

std::optional<JumpScrollState> ChatJumpState::scrollState() const
{
    if (!m_view || m_view->height() <= 0)
        return std::nullopt;
    // Offsets count from the newest end, where the list starts.
    const double originY = m_view->property("originY").toDouble();
    const double contentY = m_view->property("contentY").toDouble();
    const double contentHeight = m_view->property("contentHeight").toDouble();
    // With originY -1000, content of 1000 and a view of 400, contentY -400 is offset 0 (the newest
    // end) and contentY -700 is offset 300.
    return JumpScrollState{.offset = originY + contentHeight - contentY - m_view->height(),
                           .minExtent = 0,
                           .maxExtent = std::max(0.0, contentHeight - m_view->height()),
                           .viewportHeight = m_view->height()};
}

QList<BuiltMessagePosition> ChatJumpState::builtMessagePositions() const
{
    QList<BuiltMessagePosition> built;
    const auto *content = m_view ? m_view->property("contentItem").value<QQuickItem *>() : nullptr;
    // An empty list makes targetPixelsForPendingReply fall back to an estimate from the index
    // alone.
    if (!content || !m_panel || !m_panel->rows())
        return built;
    const int count = m_panel->rows()->messageRowCount();
    for (QQuickItem *child : content->childItems()) {
        bool ok = false;
        const int index = child->property("index").toInt(&ok);
        // Children without an index property are not rows, and indexes from the message count
        // upwards are not messages; neither may enter the average height.
        if (ok && child->isVisible() && index >= 0 && index < count)
            built.append({index, child->height()});
    }
    // Display order, oldest first.
    std::sort(built.begin(), built.end(),
              [](const auto &a, const auto &b) { return a.reversedIndex > b.reversedIndex; });
    return built;
}

void ChatJumpState::animateTo(double contentY, int duration, std::function<void()> done)
{
    Clock *c = clock();
    if (!c || !m_view)
        return;
    // One animation runs at a time. The replaced one gets its done handler called, so whoever
    // started it is told that it has ended.
    c->cancel(m_frameTimer);
    m_frameTimer = 0;
    if (std::function<void()> previous = std::exchange(m_animationDone, nullptr))
        previous();
    // Starts from where the list is now, so replacing an animation midway causes no jump.
    m_animationFrom = m_view->property("contentY").toDouble();
    m_animationTo = contentY;
    m_animationStart = c->nowMicroseconds();
    // At least 1, because animationFrame divides by the duration.
    m_animationDuration = std::max(1, duration);
    m_animationDone = std::move(done);
    scheduleAnimationFrame();
}

void ChatJumpState::scheduleAnimationFrame()
{
    // Needs a non-null clock, which both callers test beforehand.
    std::weak_ptr<bool> alive = m_alive;
    m_frameTimer = clock()->schedule(kFrame, [this, alive] {
        if (const auto shown = alive.lock(); shown && *shown)
            animationFrame();
    });
}

void ChatJumpState::animationFrame()
{
    m_frameTimer = 0;
    Clock *c = clock();
    if (!c)
        return;
    // Progress follows elapsed time, not the number of frames. The clock counts microseconds and
    // the duration milliseconds: 160000 elapsed of 320 ms give 0.5, and a late frame is held at 1.
    const double t = std::min(1.0, double(c->nowMicroseconds() - m_animationStart) /
                                       (m_animationDuration * 1000.0));
    if (m_view)
        m_view->setProperty("contentY",
                            m_animationFrom + (m_animationTo - m_animationFrom) * easeOutCubic(t));
    if (t < 1) {
        scheduleAnimationFrame();
        // A seek catches its row as soon as it is built.
        if (m_seeking && m_target)
            schedulePendingReplyScroll();
        return;
    }
    // Taken out before the call, so a handler that starts a new animation does not have its own
    // handler cleared.
    if (std::function<void()> finished = std::exchange(m_animationDone, nullptr))
        finished();
}

double ChatJumpState::contentYAt(double offset) const
{
    // The inverse of the offset in scrollState(): with originY -1000, content of 1000 and a view
    // of 400, offset 300 gives -700. It needs m_view, which the caller has established by
    // obtaining a scroll state.
    const double originY = m_view->property("originY").toDouble();
    const double contentHeight = m_view->property("contentHeight").toDouble();
    return originY + contentHeight - m_view->height() - offset;
}

} // namespace melodeck
