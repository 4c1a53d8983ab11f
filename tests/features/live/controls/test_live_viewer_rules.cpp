/*
 * Checks the decision rules of a live session viewer and the motion of its strip actions with
 * table-driven Qt tests. A slot ending in _data fills a table of inputs and expected results, and
 * the slot of the same name fetches one row, makes the call and compares. The rule functions get
 * everything they need as arguments, so their rows are independent of one another. The motion test
 * instead drives one object through a list of steps on a fake clock, and there the order of calls
 * matters. Small builders at the top make session, presence and request values with only the
 * fields that a rule looks at.
 */
#include "fake_clock.h"
#include "features/live/controls/live_strip_action_motion.h"
#include "features/live/controls/live_viewer_lists.h"
#include "features/live/controls/live_viewer_rules.h"

#include <QtTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// The set list entry id comes before the song id, the reverse of the order in the response. Both
// have the same type, so swapped arguments compile silently and only show up as a wrong target.
// The session id 1 and set list 31 are fixed, since no row depends on them.
LiveSetlistSessionResponse session(std::optional<qint64> setlistSongId,
                                   std::optional<qint64> songId, std::optional<qint64> leader = 7,
                                   QList<LiveSessionPresenceResponse> presence = {})
{
    return LiveSetlistSessionResponse({.id = 1,
                                       .setlistId = 31,
                                       .leaderUserId = leader,
                                       .currentSongId = songId,
                                       .currentSetlistSongId = setlistSongId,
                                       .presence = presence});
}

LiveSessionPresenceResponse person(qint64 id, const QString &first, bool active = true)
{
    return LiveSessionPresenceResponse({.userId = id, .firstName = first, .isActive = active});
}

// Without createdAt the request is untimed, a case that the choice of the newest request treats
// differently from a timed one.
SongRequestInfo request(qint64 id, LiveSongRequestPosition position,
                        std::optional<QDateTime> createdAt = std::nullopt)
{
    return SongRequestInfo({.id = id, .position = position, .createdAt = createdAt});
}

// Reducing requests to their ids lets one comparison check both membership and order.
QList<qint64> ids(const QList<SongRequestInfo> &requests)
{
    QList<qint64> out;
    for (const SongRequestInfo &entry : requests)
        out.append(entry.id());
    return out;
}

} // namespace

// Qt Test runs the private slots as tests and finds the table of a test by its name plus _data, so
// a rename has to change both slots. Slots without such a partner run once. There is no init or
// cleanup slot, because the tests build their values locally.
class LiveViewerRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void followDecision_data();
    void followDecision();
    void countdownSeconds_data();
    void countdownSeconds();
    void changeKeys();
    void bottomSurface_data();
    void bottomSurface();
    void stripCallbacks_data();
    void stripCallbacks();
    void stripActionWaitsWhileBusy_data();
    void stripActionWaitsWhileBusy();
    void stripActionMotion_data();
    void stripActionMotion();
    void leadershipFillRestarts_data();
    void leadershipFillRestarts();
    void participants();
    void absentLeaderIsMadeFromTheSetlist_data();
    void absentLeaderIsMadeFromTheSetlist();
    void targetResolution_data();
    void targetResolution();
    void insertIndex_data();
    void insertIndex();
    void requestGroups();
    void newestRequest_data();
    void newestRequest();
    void remainingTime_data();
    void remainingTime();
    void songListHeights_data();
    void songListHeights();
    void revealOffset_data();
    void revealOffset();
    void contextSummary();
    void positionLabels();
};

void LiveViewerRulesTest::followDecision_data()
{
    QTest::addColumn<LiveFollowInput>("input");
    QTest::addColumn<int>("decision");
    // The starting point is a viewer on entry 11 while the session is on 12. Unchanged, it gives
    // songCountdown further down, so a different result in another row comes from the fields which
    // that row changes.
    const LiveFollowInput follower{.targetSetlistSongId = 12, .viewerSetlistSongId = 11};
    LiveFollowInput leaderNewRevision = follower;
    leaderNewRevision.isLeader = true;
    // Revision 3 is newer than the last followed 2, so the leader follows. The next row raises the
    // followed revision to 3 and the same event is skipped: a leader follows a song event once.
    leaderNewRevision.songEventRevision = 3;
    leaderNewRevision.lastFollowedRevision = 2;
    QTest::newRow("leader, new revision")
        << leaderNewRevision << int(LiveFollowDecision::leaderFollow);
    LiveFollowInput leaderSameRevision = leaderNewRevision;
    leaderSameRevision.lastFollowedRevision = 3;
    QTest::newRow("leader, same revision twice")
        << leaderSameRevision << int(LiveFollowDecision::skipLeader);
    // Both revisions are still 3, which alone means skipLeader. The pending initial join overrides
    // that, so a leader who enters a running session still lands on its song.
    LiveFollowInput leaderJoining = leaderSameRevision;
    leaderJoining.pendingInitialJoin = true;
    QTest::newRow("leader while joining") << leaderJoining << int(LiveFollowDecision::leaderFollow);
    LiveFollowInput syncOff = follower;
    syncOff.syncEnabled = false;
    // Both conditions are set to fix their order: the sync check has to come before the force
    // check, or this row would give forceFollow.
    syncOff.forceFollow = true;
    QTest::newRow("sync off wins over force") << syncOff << int(LiveFollowDecision::skipSyncOff);
    LiveFollowInput forced = follower;
    forced.forceFollow = true;
    QTest::newRow("sync switched on") << forced << int(LiveFollowDecision::forceFollow);
    LiveFollowInput pending = follower;
    pending.followPending = true;
    // A missing target normally gives skipNoTarget, as the next row shows. A pending follow has to
    // be tested before the target is looked at.
    pending.targetSetlistSongId.reset();
    QTest::newRow("follow pending, no target") << pending << int(LiveFollowDecision::forceFollow);
    LiveFollowInput noTarget = follower;
    noTarget.targetSetlistSongId.reset();
    QTest::newRow("no target") << noTarget << int(LiveFollowDecision::skipNoTarget);
    QTest::newRow("other song") << follower << int(LiveFollowDecision::songCountdown);
    // The viewer is on the right entry, 12, so only the key differs: the session is at -2 and the
    // viewer is not. Setting the viewer to -2 as well, in the last row, leaves nothing to do.
    LiveFollowInput otherKey = follower;
    otherKey.viewerSetlistSongId = 12;
    otherKey.sessionTransposeSteps = -2;
    QTest::newRow("same song, other key")
        << otherKey << int(LiveFollowDecision::transposeCountdown);
    LiveFollowInput onTarget = otherKey;
    onTarget.viewerTransposeSteps = -2;
    QTest::newRow("on target") << onTarget << int(LiveFollowDecision::skipAlreadyOnTarget);
}

void LiveViewerRulesTest::followDecision()
{
    QFETCH(LiveFollowInput, input);
    QFETCH(int, decision);
    QCOMPARE(int(decideLiveFollow(input)), decision);
}

void LiveViewerRulesTest::countdownSeconds_data()
{
    QTest::addColumn<std::optional<qint64>>("loader");
    QTest::addColumn<int>("seconds");
    // Absent and zero are different cases: no value means the default of 5 seconds, while a given
    // 0 is raised to 1. At the other end 60 is cut to 30, and 8 lies inside the range and passes
    // unchanged.
    QTest::newRow("absent") << std::optional<qint64>() << 5;
    QTest::newRow("zero") << std::optional<qint64>(0) << 1;
    QTest::newRow("sixty") << std::optional<qint64>(60) << 30;
    QTest::newRow("eight") << std::optional<qint64>(8) << 8;
}

void LiveViewerRulesTest::countdownSeconds()
{
    QFETCH(std::optional<qint64>, loader);
    QFETCH(int, seconds);
    QCOMPARE(liveCountdownSeconds(loader), seconds);
}

void LiveViewerRulesTest::changeKeys()
{
    // The kind is part of the key, so a song change and a key change for the same id 812 never
    // share one. Negative steps keep their sign.
    QCOMPARE(liveChangeKey(PendingLiveChangeKind::song, 812, 0), u"song:812:0"_s);
    QCOMPARE(liveChangeKey(PendingLiveChangeKind::transpose, 812, -2), u"transpose:812:-2"_s);
    // Losing the target does not drop a pending change, but reaching the target or switching sync
    // off does.
    QVERIFY(keepsPendingLiveChange(LiveFollowDecision::skipNoTarget));
    QVERIFY(!keepsPendingLiveChange(LiveFollowDecision::skipAlreadyOnTarget));
    QVERIFY(!keepsPendingLiveChange(LiveFollowDecision::skipSyncOff));
}

void LiveViewerRulesTest::bottomSurface_data()
{
    QTest::addColumn<LiveBottomSurfaceInput>("input");
    QTest::addColumn<QString>("key");
    const PendingLiveSongChange change{PendingLiveChangeKind::transpose, 812, 2, -2, 5, {}};
    // Every candidate surface is present at once, so the expected key names the one with the
    // highest priority. The rows below remove the winner step by step and uncover the next:
    // incoming request, outgoing request, pending change, leader banner, plain live bar.
    const LiveBottomSurfaceInput all{.leads = true,
                                     .follows = true,
                                     .incomingRequestId = 4,
                                     .outgoingRequestId = 5,
                                     .pendingChange = change,
                                     .leaderPositionKey = u"31:812"_s,
                                     .hasLiveState = true};
    QTest::newRow("incoming first") << all << u"incoming-leadership-4"_s;
    LiveBottomSurfaceInput declined = all;
    // The rejection is matched by id. It hides the incoming request because both are 4; the
    // request itself is still in the input.
    declined.locallyRejectedRequestId = 4;
    QTest::newRow("declined: outgoing") << declined << u"outgoing-leadership-5"_s;
    LiveBottomSurfaceInput cancelled = declined;
    cancelled.locallyCancelledRequestId = 5;
    // The double dash is the separator followed by the minus sign of -2.
    QTest::newRow("cancelled: change") << cancelled << u"live-change-transpose-812--2"_s;
    LiveBottomSurfaceInput noChange = cancelled;
    noChange.pendingChange.reset();
    QTest::newRow("banner") << noChange << u"leader-position-31:812"_s;
    // The leader position key is still set here. Without a live state it is not enough for the
    // banner, and the plain bar is what remains.
    LiveBottomSurfaceInput noState = noChange;
    noState.hasLiveState = false;
    QTest::newRow("banner needs a state") << noState << u"live-bar"_s;
    // This starts again from the full input, so request 4 is present and not declined. It is
    // passed over only because the viewer does not lead.
    LiveBottomSurfaceInput follower = all;
    follower.leads = false;
    QTest::newRow("incoming only for the leader") << follower << u"outgoing-leadership-5"_s;
}

void LiveViewerRulesTest::bottomSurface()
{
    QFETCH(LiveBottomSurfaceInput, input);
    QFETCH(QString, key);
    QCOMPARE(chooseLiveBottomSurface(input).key, key);
}

void LiveViewerRulesTest::stripCallbacks_data()
{
    QTest::addColumn<LiveStripInput>("input");
    QTest::addColumn<LiveStripCallbacks>("callbacks");
    // Callbacks left out of an expected value keep their defaults, and the whole struct is
    // compared. A row therefore also fails when an action turns up that it does not list.
    const LiveStripInput follower{.hasSetlistId = true, .hasLiveState = true, .isLive = true};
    QTest::newRow("follower") << follower
                              << LiveStripCallbacks{.syncChanged = true,
                                                    .requestLeadership = true,
                                                    .requestSong = true};
    // Leading swaps the two request actions of a follower for the session controls; the sync
    // switch stays for both roles.
    LiveStripInput leader = follower;
    leader.leads = true;
    leader.isSessionLeader = true;
    QTest::newRow("leader without the edit right") << leader
                                                   << LiveStripCallbacks{.syncChanged = true,
                                                                         .showSongRequests = true,
                                                                         .inviteAll = true,
                                                                         .togglePause = true,
                                                                         .endSession = true};
    // The edit right adds two things: the add-song action and the add-song entry in the switcher.
    LiveStripInput editor = leader;
    editor.canEditSetlist = true;
    QTest::newRow("leader who edits") << editor
                                      << LiveStripCallbacks{.syncChanged = true,
                                                            .showSongRequests = true,
                                                            .inviteAll = true,
                                                            .addSong = true,
                                                            .togglePause = true,
                                                            .endSession = true,
                                                            .addSongSwitchTarget = true};
    // A pause toggle, a join or a live request leaves the switcher without the add-song entry.
    LiveStripInput busyEditor = editor;
    busyEditor.isBusy = true;
    // Only addSongSwitchTarget goes away while busy. addSong itself stays, so the strip keeps its
    // button.
    QTest::newRow("leader who edits, busy") << busyEditor
                                            << LiveStripCallbacks{.syncChanged = true,
                                                                  .showSongRequests = true,
                                                                  .inviteAll = true,
                                                                  .addSong = true,
                                                                  .togglePause = true,
                                                                  .endSession = true};
    // Leading and the edit right are both set, yet no live action is expected: a staged strip
    // offers starting or joining and nothing else.
    const LiveStripInput staged{.hasSetlistId = true,
                                .isStaged = true,
                                .leads = true,
                                .canEditSetlist = true,
                                .canStart = true,
                                .runningSessionKnown = true};
    QTest::newRow("staged") << staged << LiveStripCallbacks{.startSession = true, .joinLive = true};
    LiveStripInput starting = staged;
    // While the start is under way even joinLive disappears, although the running session is still
    // known.
    starting.isStarting = true;
    starting.canStart = false;
    QTest::newRow("staged while starting") << starting << LiveStripCallbacks{};
}

void LiveViewerRulesTest::stripCallbacks()
{
    QFETCH(LiveStripInput, input);
    QFETCH(LiveStripCallbacks, callbacks);
    QCOMPARE(liveStripCallbacks(input), callbacks);
}

void LiveViewerRulesTest::stripActionWaitsWhileBusy_data()
{
    // Here shown is what the rules ask for now and current is what is on screen. The rows agree
    // with shown || (busy && current): being busy delays a disappearance but never an appearance.
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<bool>("current");
    QTest::addColumn<bool>("visible");
    QTest::newRow("lapses while busy: stays") << false << true << true << true;
    QTest::newRow("lapses when idle: goes") << false << false << true << false;
    QTest::newRow("shows at once while busy") << true << true << false << true;
}

void LiveViewerRulesTest::stripActionWaitsWhileBusy()
{
    QFETCH(bool, shown);
    QFETCH(bool, busy);
    QFETCH(bool, current);
    QFETCH(bool, visible);
    QCOMPARE(liveStripActionVisible(shown, busy, current), visible);
}

// One step of a strip action's life: a new `shown`, `busy` or reduced motion (-1: unchanged),
// then time.
struct MotionStep
{
    // An int rather than a bool, because a step needs three states: 0 for off, 1 for on and -1 for
    // leave as it is.
    int shown = -1;
    int busy = -1;
    // The time passes after the step's changes are applied, so a step of 0 ms checks what happens
    // immediately.
    int advanceMs = 0;
    // Kept last so that rows which do not touch reduced motion can leave it out of their braces.
    int reduce = -1;
};

void LiveViewerRulesTest::stripActionMotion_data()
{
    // The state before the component is complete, which is taken over without an animation.
    QTest::addColumn<bool>("startsShown");
    QTest::addColumn<bool>("reduceMotion");
    QTest::addColumn<QList<MotionStep>>("steps");
    // Width factor, opacity, visible, accepts input.
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("opacity");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("acceptsInput");
    using Steps = QList<MotionStep>;
    // The animations step in frames of 16 ms: the expansion's last frame is at 224 ms.
    QTest::newRow("a show expands first")
        << false << false << Steps{{1, -1, 112}} << 112.0 / 220 << 0.0 << true << false;
    // The expansion is over at 224 ms, the first frame past its 220. The fade lasts 160 ms, so 80
    // ms more give an opacity of 0.5. Input is accepted as soon as the width is full, before the
    // fade has ended.
    QTest::newRow("then fades in")
        << false << false << Steps{{1, -1, 224}, {-1, -1, 80}} << 1.0 << 0.5 << true << true;
    // 224 ms of expansion and 160 ms of fade make 384 ms for a complete show. A complete hide
    // takes the same time in the reverse order.
    QTest::newRow("and is whole after both")
        << false << false << Steps{{1, -1, 384}} << 1.0 << 1.0 << true << true;
    // After 80 of 160 ms the action is still half opaque, but visible and acceptsInput are already
    // false: they follow the decision to hide, not what is still painted.
    QTest::newRow("a hide fades out first")
        << true << false << Steps{{0, -1, 80}} << 1.0 << 0.5 << false << false;
    // The first step ends the fade exactly at 160 ms. The second then covers 112 ms of the 220 ms
    // collapse, which leaves a width of about 0.49.
    QTest::newRow("then collapses") << true << false << Steps{{0, -1, 160}, {-1, -1, 112}}
                                    << 1 - 112.0 / 220 << 0.0 << false << false;
    QTest::newRow("and is gone after both")
        << true << false << Steps{{0, -1, 384}} << 0.0 << 0.0 << false << false;
    // The wait of 400 ms is longer than a complete hide of 384 ms, so a full width and opacity
    // prove that the hide has not started. Input is refused because the strip is busy.
    QTest::newRow("a hide while busy waits, ignoring input")
        << true << false << Steps{{-1, 1, 0}, {0, -1, 400}} << 1.0 << 1.0 << true << false;
    // Clearing busy is enough to start the postponed hide; shown is not set a second time.
    QTest::newRow("and goes once the strip is idle")
        << true << false << Steps{{-1, 1, 0}, {0, -1, 400}, {-1, 0, 384}} << 0.0 << 0.0 << false
        << false;
    // The appearance runs its usual 384 ms in spite of busy, but input stays off until the strip
    // is idle.
    QTest::newRow("a show while busy happens at once")
        << false << false << Steps{{-1, 1, 0}, {1, -1, 384}} << 1.0 << 1.0 << true << false;
    // The collapse starts from the width reached, not from full width: 112 ms out and 64 ms back
    // leave 48 of 220, about 0.22. The fade in had not begun, so there is no opacity to take back
    // first.
    QTest::newRow("a hide during the expansion collapses back")
        << false << false << Steps{{1, -1, 112}, {0, -1, 64}} << (112.0 - 64) / 220 << 0.0 << false
        << false;
    // The fade turns round where it is: 0.5 after 80 ms, plus 48 / 160 = 0.3, gives 0.8. The
    // collapse had not begun, so the width is still 1 and input is accepted again at once.
    QTest::newRow("a show during the fade out fades back in")
        << true << false << Steps{{0, -1, 80}, {1, -1, 48}} << 1.0 << 0.8 << true << true;
    QTest::newRow("reduced motion shows at once")
        << false << true << Steps{{1, -1, 0}} << 1.0 << 1.0 << true << true;
    // The second step passes no time and only turns reduced motion on. The running expansion has
    // to jump to its end and not merely affect the next change.
    QTest::newRow("reduced motion turned on mid-show snaps")
        << false << false << Steps{{1, -1, 112}, {-1, -1, 0, 1}} << 1.0 << 1.0 << true << true;
    QTest::newRow("reduced motion hides at once")
        << true << true << Steps{{0, -1, 0}} << 0.0 << 0.0 << false << false;
}

void LiveViewerRulesTest::stripActionMotion()
{
    QFETCH(bool, startsShown);
    QFETCH(bool, reduceMotion);
    QFETCH(QList<MotionStep>, steps);
    QFETCH(double, width);
    QFETCH(double, opacity);
    QFETCH(bool, visible);
    QFETCH(bool, acceptsInput);
    // Declared before the motion, which is given a pointer to it, so that the clock is destroyed
    // last.
    test::FakeClock clock;
    LiveStripActionMotion motion;
    // The clock, reduced motion and starting state go in before componentComplete. The width check
    // right after it, with no time passed, proves that the starting state is not animated.
    motion.setClock(&clock);
    motion.setReduceMotion(reduceMotion);
    motion.setShown(startsShown);
    motion.componentComplete();
    QCOMPARE(motion.widthFactor(), startsShown ? 1.0 : 0.0);
    for (const MotionStep &step : steps) {
        if (step.reduce >= 0)
            motion.setReduceMotion(step.reduce == 1);
        if (step.busy >= 0)
            motion.setBusy(step.busy == 1);
        if (step.shown >= 0)
            motion.setShown(step.shown == 1);
        clock.advance(std::chrono::milliseconds(step.advanceMs));
    }
    // Widths and opacities are compared in whole hundredths, since the expected fractions such as
    // 48 / 220 and the animated values are calculated in different ways.
    QCOMPARE(qRound(motion.widthFactor() * 100), qRound(width * 100));
    QCOMPARE(qRound(motion.opacity() * 100), qRound(opacity * 100));
    QCOMPARE(motion.isVisible(), visible);
    QCOMPARE(motion.acceptsInput(), acceptsInput);
    // There is no column for accessible. It has to follow from the expected visibility and
    // isOpaque, so an action on its way out is not accessible even while it is still partly
    // painted.
    QCOMPARE(motion.accessible(), visible && motion.isOpaque());
}

void LiveViewerRulesTest::leadershipFillRestarts_data()
{
    QTest::addColumn<std::optional<qint64>>("previousId");
    QTest::addColumn<double>("previous");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<double>("remaining");
    QTest::addColumn<bool>("restarts");
    // The normal countdown: same request and less time left, so the fill runs on. Restarting here
    // would make it jump at every tick.
    QTest::newRow("ticks from 10 to 9")
        << std::optional<qint64>(4) << 10.0 << qint64(4) << 9.0 << false;
    // The remaining time is the same 9 seconds, so only the new id can cause the restart. The next
    // row keeps the id and raises the time from 9 to 20 instead.
    QTest::newRow("a new request") << std::optional<qint64>(4) << 9.0 << qint64(5) << 9.0 << true;
    QTest::newRow("a longer time") << std::optional<qint64>(4) << 9.0 << qint64(4) << 20.0 << true;
    QTest::newRow("first") << std::optional<qint64>() << 0.0 << qint64(4) << 10.0 << true;
}

void LiveViewerRulesTest::leadershipFillRestarts()
{
    QFETCH(std::optional<qint64>, previousId);
    QFETCH(double, previous);
    QFETCH(qint64, id);
    QFETCH(double, remaining);
    QFETCH(bool, restarts);
    QCOMPARE(leadershipProgressRestarts(previousId, previous, id, remaining), restarts);
}

void LiveViewerRulesTest::participants()
{
    // Two entries of one active user: one entry at the first place with the later data; an
    // inactive one dropped; the leader listed even inactive.
    const auto list = liveParticipants(
        session(1, 1, 9,
                {person(3, u"Ann"_s), person(4, u"Bo"_s, false), person(5, u"Cy"_s),
                 person(3, u"Anna"_s), person(9, u"Lee"_s, false)}),
        {}, 3, std::nullopt);
    // Five presence entries become three: the two of user 3 are merged, inactive Bo is dropped,
    // and Lee stays because user 9 is the leader.
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).firstName(), u"Anna"_s);
    QCOMPARE(list.at(1).userId(), 5);
    QCOMPARE(list.at(2).userId(), 9);
    QVERIFY(!list.at(2).isActive());
    // Without a session the list is empty, even though a current user is given.
    QVERIFY(liveParticipants(std::nullopt, {}, 3, std::nullopt).isEmpty());
}

void LiveViewerRulesTest::absentLeaderIsMadeFromTheSetlist_data()
{
    QTest::addColumn<QList<ParticipantResponse>>("participants");
    QTest::addColumn<qint64>("currentUser");
    QTest::addColumn<std::optional<QString>>("firstName");
    const ParticipantResponse lee({.userId = 9, .firstName = u"Lee"_s});
    QTest::newRow("from the set list")
        << QList<ParticipantResponse>{lee} << qint64(3) << std::optional<QString>(u"Lee"_s);
    // The set list does not know user 9, so the name comes from the current user's own data.
    QTest::newRow("the current user leads")
        << QList<ParticipantResponse>{} << qint64(9) << std::optional<QString>(u"Me"_s);
    // The leader is still listed, by id and without a name, so a viewer never sees a session with
    // its leader missing.
    QTest::newRow("nobody knows the leader")
        << QList<ParticipantResponse>{} << qint64(3) << std::optional<QString>();
}

void LiveViewerRulesTest::absentLeaderIsMadeFromTheSetlist()
{
    QFETCH(QList<ParticipantResponse>, participants);
    QFETCH(qint64, currentUser);
    QFETCH(std::optional<QString>, firstName);
    // The session has no presence entries, so the one participant has to be made up. The data
    // named Me is passed in for each row, but may be used only when the current user is the
    // leader; with current user 3 it must not appear.
    const auto list =
        liveParticipants(session(1, 1, 9), participants, currentUser, person(9, u"Me"_s));
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().userId(), 9);
    // A leader made this way counts as active, unlike one whose presence entry says otherwise.
    QVERIFY(list.first().isActive());
    QCOMPARE(list.first().firstName(), firstName);
}

void LiveViewerRulesTest::targetResolution_data()
{
    QTest::addColumn<std::optional<qint64>>("setlistSong");
    QTest::addColumn<std::optional<qint64>>("song");
    QTest::addColumn<int>("index");
    QTest::addColumn<std::optional<qint64>>("target");
    // Song 99 is not in the context at all, so the match on entry 12 decides alone.
    QTest::newRow("by entry") << std::optional<qint64>(12) << std::optional<qint64>(99) << 1
                              << std::optional<qint64>(12);
    // Song 5 stands at index 0 and at index 2. The first one wins, and its entry 11 becomes the
    // target.
    QTest::newRow("by song, first match")
        << std::optional<qint64>() << std::optional<qint64>(5) << 0 << std::optional<qint64>(11);
    // The index comes from song 6, but the target stays the session's own entry 40 and is not
    // replaced by entry 12 at that index.
    QTest::newRow("entry not in context, song is")
        << std::optional<qint64>(40) << std::optional<qint64>(6) << 1 << std::optional<qint64>(40);
    QTest::newRow("nothing") << std::optional<qint64>() << std::optional<qint64>(77) << -1
                             << std::optional<qint64>();
}

void LiveViewerRulesTest::targetResolution()
{
    QFETCH(std::optional<qint64>, setlistSong);
    QFETCH(std::optional<qint64>, song);
    QFETCH(int, index);
    QFETCH(std::optional<qint64>, target);
    // The two lists run in parallel: the entry and the song at one index belong together.
    const QList<qint64> entries{11, 12, 13};
    const QList<qint64> songs{5, 6, 5};
    const auto live = session(setlistSong, song);
    const int resolved = liveTargetIndexInContext(live, entries, songs);
    QCOMPARE(resolved, index);
    // The index found above is passed on as it is, so the second function has to cope with -1.
    QCOMPARE(liveTargetSetlistSongId(live, resolved, entries), target);
}

void LiveViewerRulesTest::insertIndex_data()
{
    QTest::addColumn<std::optional<qint64>>("anchor");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("index");
    // [A, B, C] on B; X goes after B for NOW and NEXT, at the end for END.
    QTest::newRow("next") << std::optional<qint64>(2) << int(LiveSongRequestPosition::next) << 2;
    QTest::newRow("now") << std::optional<qint64>(2) << int(LiveSongRequestPosition::now) << 2;
    QTest::newRow("end") << std::optional<qint64>(2) << int(LiveSongRequestPosition::end) << 3;
    // An unknown position is treated like END and does not fall back to a place after the current
    // song.
    QTest::newRow("unknown") << std::optional<qint64>(2) << int(LiveSongRequestPosition::unknown)
                             << 3;
    // Entry 8 is not in the list, so there is no place after it and the song is appended at index
    // 3.
    QTest::newRow("anchor gone") << std::optional<qint64>(8) << int(LiveSongRequestPosition::next)
                                 << 3;
    QTest::newRow("no anchor") << std::optional<qint64>() << int(LiveSongRequestPosition::now) << 3;
}

void LiveViewerRulesTest::insertIndex()
{
    QFETCH(std::optional<qint64>, anchor);
    QFETCH(int, position);
    QFETCH(int, index);
    // Anchor 2 stands at index 1 of {1, 2, 3}, so directly after it means index 2, and appending
    // means index 3.
    QCOMPARE(liveAddInsertIndex(anchor, LiveSongRequestPosition(position), {1, 2, 3}), index);
}

void LiveViewerRulesTest::requestGroups()
{
    const auto groups = groupLiveSongRequestsByPosition(
        {request(1, LiveSongRequestPosition::end), request(2, LiveSongRequestPosition::unknown),
         request(3, LiveSongRequestPosition::now), request(4, LiveSongRequestPosition::end)});
    // Four requests give three groups, because a position without requests, here next, gets no
    // group. The groups follow the order of the positions and not of the input, which begins with
    // an END request.
    QCOMPARE(groups.size(), 3);
    QCOMPARE(groups.at(0).position, LiveSongRequestPosition::now);
    QCOMPARE(groups.at(1).position, LiveSongRequestPosition::end);
    // Within a group the requests keep their input order.
    QCOMPARE(ids(groups.at(1).requests), (QList<qint64>{1, 4}));
    QCOMPARE(groups.at(2).position, LiveSongRequestPosition::unknown);
    QVERIFY(groupLiveSongRequestsByPosition({}).isEmpty());
}

void LiveViewerRulesTest::newestRequest_data()
{
    QTest::addColumn<QList<SongRequestInfo>>("requests");
    QTest::addColumn<qint64>("newest");
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1000);
    const QDateTime t1 = t0.addSecs(5);
    QTest::newRow("later time wins over a higher id")
        << QList<SongRequestInfo>{request(9, LiveSongRequestPosition::now, t0),
                                  request(3, LiveSongRequestPosition::now, t1)}
        << qint64(3);
    // With equal times the higher id 9 does not break the tie; the request that comes first in the
    // list stays.
    QTest::newRow("equal times keep the earlier")
        << QList<SongRequestInfo>{request(3, LiveSongRequestPosition::now, t0),
                                  request(9, LiveSongRequestPosition::now, t0)}
        << qint64(3);
    // As soon as one of the two has no time, times cannot be compared and the higher id counts as
    // newer.
    QTest::newRow("untimed by id")
        << QList<SongRequestInfo>{request(3, LiveSongRequestPosition::now),
                                  request(9, LiveSongRequestPosition::now, t0)}
        << qint64(9);
}

void LiveViewerRulesTest::newestRequest()
{
    QFETCH(QList<SongRequestInfo>, requests);
    QFETCH(qint64, newest);
    // The result is dereferenced unchecked, so a row needs at least one request. The empty list,
    // which has no newest request, is checked separately below.
    QCOMPARE(newestLiveSongRequest(requests)->id(), newest);
    QVERIFY(!newestLiveSongRequest({}));
}

void LiveViewerRulesTest::remainingTime_data()
{
    QTest::addColumn<LeadershipRequestInfo>("request");
    QTest::addColumn<qint64>("seconds");
    // The test slot builds the same instant again. The two have to stay equal, or the rows based
    // on expiresAt shift by the difference.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(5000);
    QTest::newRow("expiry ahead") << LeadershipRequestInfo({.id = 1, .expiresAt = now.addSecs(30)})
                                  << qint64(30);
    QTest::newRow("expiry past") << LeadershipRequestInfo({.id = 1, .expiresAt = now.addSecs(-3)})
                                 << qint64(0);
    QTest::newRow("countdown only")
        << LeadershipRequestInfo({.id = 1, .countdownSeconds = 12}) << qint64(12);
    // A countdown without an expiry is held between 0 and 999 seconds: 5000 becomes 999, and -4 in
    // the next row becomes 0.
    QTest::newRow("countdown clamped")
        << LeadershipRequestInfo({.id = 1, .countdownSeconds = 5000}) << qint64(999);
    QTest::newRow("negative countdown")
        << LeadershipRequestInfo({.id = 1, .countdownSeconds = -4}) << qint64(0);
    // With neither an expiry nor a countdown, 10 seconds are assumed.
    QTest::newRow("neither") << LeadershipRequestInfo({.id = 1}) << qint64(10);
}

void LiveViewerRulesTest::remainingTime()
{
    QFETCH(LeadershipRequestInfo, request);
    QFETCH(qint64, seconds);
    const QDateTime now = QDateTime::fromSecsSinceEpoch(5000);
    QCOMPARE(
        std::chrono::duration_cast<std::chrono::seconds>(leadershipRequestRemaining(request, now))
            .count(),
        seconds);
}

void LiveViewerRulesTest::songListHeights_data()
{
    QTest::addColumn<int>("songs");
    QTest::addColumn<double>("screen");
    QTest::addColumn<double>("dialog");
    QTest::addColumn<double>("panel");
    // Ten songs exceed both limits. The figures fit rows of 58, a dialog limit of 0.54 of the
    // screen (432 of 800) and a panel limit of 0.46 of the screen but at most 360, since 0.46 of
    // 800 would be 368.
    QTest::newRow("ten songs, 800 high") << 10 << 800.0 << 432.0 << 360.0;
    QTest::newRow("two songs") << 2 << 800.0 << 116.0 << 116.0;
    // An empty list still gets the height of one row.
    QTest::newRow("no songs") << 0 << 800.0 << 58.0 << 58.0;
    // At 400 high the panel's share of the screen, 184, is below its fixed maximum, so here the
    // share decides.
    QTest::newRow("short screen") << 10 << 400.0 << 216.0 << 184.0;
}

void LiveViewerRulesTest::songListHeights()
{
    QFETCH(int, songs);
    QFETCH(double, screen);
    QFETCH(double, dialog);
    QFETCH(double, panel);
    QCOMPARE(liveSongDialogBodyHeight(songs, screen), dialog);
    QCOMPARE(liveSongPanelBodyHeight(songs, screen), panel);
}

void LiveViewerRulesTest::revealOffset_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<double>("offset");
    QTest::newRow("first row") << 0 << 0.0;
    // Five rows above the selected one take 280. The list stops 120 short of that, at 160, so some
    // earlier rows remain in view. For the first row the same sum would be negative and is held at
    // 0.
    QTest::newRow("sixth row") << 5 << 280.0 - 120.0;
    // Row 30 would need far more than the largest offset of 600, which is passed in by the test
    // and acts as the upper limit.
    QTest::newRow("clamped to the end") << 30 << 600.0;
}

void LiveViewerRulesTest::revealOffset()
{
    QFETCH(int, selected);
    QFETCH(double, offset);
    QCOMPARE(liveSongRevealOffset(selected, 400, 0, 600), offset);
}

void LiveViewerRulesTest::contextSummary()
{
    // The count and the loop follow the songs. The third song has no matching entry, which is
    // written as null instead of shortening the summary.
    QCOMPARE(liveSetContextSummary({11, 12}, {5, 6, 7}), u"3[0:11:5,1:12:6,2:null:7]"_s);
}

void LiveViewerRulesTest::positionLabels()
{
    // Lower and upper case are both accepted. A word that is not a known position gets the label
    // for unknown and not an empty key.
    QCOMPARE(liveSongRequestPositionLabelKey(u"now"_s), u"sets.live_request_song_position_now"_s);
    QCOMPARE(liveSongRequestPositionLabelKey(u"END"_s), u"sets.live_request_song_position_end"_s);
    QCOMPARE(liveSongRequestPositionLabelKey(u"LATER"_s),
             u"sets.live_request_song_position_unknown"_s);
}

} // namespace melodeck

// No window is opened, so the main function without a GUI application is enough. The moc include
// after it is needed because a class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(melodeck::LiveViewerRulesTest)
#include "test_live_viewer_rules.moc"
