#include "features/editor/create_edit_song_screen_state.h"

#include "async/clock_timer.h"
#include "components/app_toast_notifier.h"
#include "core/api_error_message.h"
#include "core/qml_ids.h"
#include "features/auth/application/app_text_lookup.h"
#include "features/chords/chord_catalog_notifier.h"
#include "features/chords/chord_catalog_providers.h"
#include "features/chords/chord_document_validator.h"
#include "features/chords/chord_notation_provider.h"
#include "features/chords/song_preview_parser.h"
#include "features/editor/inline_chord_autocomplete.h"
#include "features/editor/lyrics_edits.h"
#include "features/editor/rejected_chords.h"
#include "features/editor/song_notifier.h"
#include "features/editor/song_tag_rules.h"
#include "features/editor/song_update_plan.h"
#include "features/editor/text_fallback.h"
#include "features/library/paged_songbook_songs_notifier.h"
#include "features/library/song_change_fan_out.h"
#include "features/library/song_conflict_reviewer.h"
#include "features/library/song_repository.h"
#include "features/library/songbook_providers.h"
#include "features/library/songbook_repository.h"
#include "localization/translator.h"
#include "registry/provider_container.h"
#include "registry/qml_holder.h"

#include <QQmlEngine>
#include <QScopeGuard>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace melodeck {

namespace {

// A presenter for a view that gave none: a conflict is not overwritten.
class DecliningReview final : public SongConflictReviewPresenter
{
public:
    bool callerShown() const override { return true; }
    QCoro::Task<bool> review(QList<SongConflictDifference>) override { co_return false; }
};

QVariantMap rangeValue(const std::optional<ActiveChordRange> &range)
{
    if (!range)
        return {};
    return {{u"start"_s, range->start}, {u"end"_s, range->end}};
}

// The request's ids are never negative.
QString textOf(const std::optional<QString> &value)
{
    return value.value_or(QString());
}

QString tempoText(std::optional<qint64> tempo)
{
    return tempo ? QString::number(*tempo) : QString();
}

} // namespace

CreateEditSongMobileScreenState::CreateEditSongMobileScreenState(QObject *parent)
    : QObject(parent), m_content(new ChordHighlightController(this)),
      m_preview(new LivePreviewModel(this))
{
    connect(m_content, &ChordHighlightController::valueChanged, this,
            &CreateEditSongMobileScreenState::onContentValueChanged);
}

CreateEditSongMobileScreenState::~CreateEditSongMobileScreenState() = default;

void CreateEditSongMobileScreenState::componentComplete()
{
    if (ProviderContainer *container = containerForEngine(qmlEngine(this)))
        start(*container);
}

QVariant CreateEditSongMobileScreenState::songValue() const
{
    return m_requestSong ? QVariant::fromValue(*m_requestSong) : QVariant();
}

void CreateEditSongMobileScreenState::setSongValue(const QVariant &song)
{
    if (m_started)
        return;
    m_requestSong = song.canConvert<SongResponse>() && !song.isNull()
                        ? std::optional<SongResponse>(song.value<SongResponse>())
                        : std::nullopt;
    emit requestChanged();
}

QVariant CreateEditSongMobileScreenState::songbookIdValue() const
{
    return idToVariant(m_requestSongbookId);
}

QVariant CreateEditSongMobileScreenState::organizationIdValue() const
{
    return idToVariant(m_requestOrganizationId);
}

void CreateEditSongMobileScreenState::setRequestId(std::optional<qint64> &requestId,
                                                   const QVariant &id)
{
    if (m_started)
        return;
    requestId = recordIdFromVariant(id);
    emit requestChanged();
}

void CreateEditSongMobileScreenState::setRequest(std::optional<SongResponse> song,
                                                 std::optional<qint64> songbookId,
                                                 std::optional<qint64> organizationId)
{
    m_requestSong = std::move(song);
    m_requestSongbookId = songbookId;
    m_requestOrganizationId = organizationId;
    emit requestChanged();
}

void CreateEditSongMobileScreenState::start(ProviderContainer &container)
{
    if (m_started)
        return;
    m_started = true;
    m_container = &container;
    m_currentSong = m_requestSong;
    m_songbookId = m_requestSongbookId;
    m_organizationId = m_requestSong && m_requestSong->organizationId()
                           ? m_requestSong->organizationId()
                           : m_requestOrganizationId;
    const SongResponse song = m_requestSong.value_or(SongResponse());
    m_title = song.title();
    m_alternativeTitle = textOf(song.alternativeTitle());
    m_author = textOf(song.author());
    m_tempoBpm = tempoText(song.tempoBpm());
    m_timeSignature.initialize(song.timeSignature());
    m_description = textOf(song.description());
    m_note = textOf(song.note());
    m_toneRangeLow = textOf(song.toneRangeLow());
    m_toneRangeHigh = textOf(song.toneRangeHigh());
    m_audioUrl = textOf(song.audioUrl());
    m_tags = song.tags();
    const ChordNotation notation = container.read(chordNotationProvider);
    m_inputProfileId = notation.system.id();
    m_inputStyleId = notation.style.id();
    m_keyText = textOf(song.originalKey());
    m_content->setNotationSystem(m_inputProfileId);
    m_applyingSavedSong = true;
    m_lastContentText = song.content();
    m_content->replaceDocument(song.content());
    m_applyingSavedSong = false;
    m_tagSuggestionTimer = std::make_unique<ClockTimer>(container.clock());
    m_tagSuggestionHideTimer = std::make_unique<ClockTimer>(container.clock());
    captureCurrentSnapshotAsInitial();
    m_hasChanges = false;

    installCatalog();
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_catalogSubscription = container.listen(catalogChordParserProvider, [self](auto &, auto &) {
        if (self)
            self->installCatalog();
    });
    m_modeSubscription = container.listen(inlineChordAutocompleteProvider, [self](auto, auto) {
        if (self)
            emit self->suggestionsChanged();
    });
    refreshPreview();
    emit fieldsChanged();
    emit stateChanged();
}

void CreateEditSongMobileScreenState::installCatalog()
{
    const AsyncValue<CatalogChordParser> parser = m_container->read(catalogChordParserProvider);
    QString status = parser.hasError() && !parser.hasValue() ? u"failed"_s : u"loading"_s;
    if (parser.hasValue()) {
        const ChordCatalog &catalog = parser.value().catalog();
        const bool usable = catalog.profiles().contains(m_inputProfileId) &&
                            catalog.styles().contains(m_inputStyleId);
        status = usable || m_session ? u"ready"_s : u"unavailable"_s;
        if (usable && !m_session) {
            m_applyingSavedSong = true;
            const auto restore = qScopeGuard([this] { m_applyingSavedSong = false; });
            const QString stored = m_currentSong ? m_currentSong->content() : QString();
            m_session = std::make_shared<ChordEditorSession>(parser.value(), m_inputProfileId,
                                                             m_inputStyleId, stored);
            m_content->setSession(m_session);
            m_lastContentText = m_session->text();
            m_content->replaceDocument(m_session->text());
            m_initialKeyDisplay = m_session->displayStorage(
                m_currentSong ? textOf(m_currentSong->originalKey()) : QString());
            m_keyText = m_initialKeyDisplay;
            captureCurrentSnapshotAsInitial();
        } else if (usable) {
            m_session->setParser(parser.value());
        }
        if (usable)
            m_builder.emplace(parser.value(), m_inputProfileId, m_inputStyleId);
    }
    if (status != m_catalogStatus) {
        m_catalogStatus = status;
        emit catalogChanged();
    } else if (parser.hasValue()) {
        emit catalogChanged();
    }
    recomputeHasChanges();
    updateSuggestions();
    refreshPreview();
    emit fieldsChanged();
}

void CreateEditSongMobileScreenState::retryCatalog()
{
    if (!m_container)
        return;
    m_container->notifier(chordCatalogProvider).refresh();
}

// --- fields and change detection -------------------------------------------------------

void CreateEditSongMobileScreenState::setField(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
    onChanged();
}

void CreateEditSongMobileScreenState::onChanged()
{
    if (!m_started || m_applyingSavedSong)
        return;
    if (m_session)
        m_session->updateText(m_content->text());
    recomputeHasChanges();
    updateSuggestions();
    refreshPreview();
}

void CreateEditSongMobileScreenState::onContentValueChanged()
{
    if (!m_started)
        return;
    const bool textChanged = m_content->text() != m_lastContentText;
    m_lastContentText = m_content->text();
    if (textChanged) {
        m_lyricsTouched = true;
        emit fieldsChanged();
    }
    onChanged();
}

QString CreateEditSongMobileScreenState::normalizedOriginalKey() const
{
    const QString key = m_keyText.trimmed();
    if (!m_keyPickedByUser && key == m_initialKeyDisplay)
        return m_currentSong ? textOf(m_currentSong->originalKey()) : QString();
    return m_session ? m_session->normalizeInput(key) : key;
}

SongEditorValues CreateEditSongMobileScreenState::currentValues() const
{
    SongEditorValues values;
    values.title = m_title.trimmed();
    values.alternativeTitle = nullableTrimmed(m_alternativeTitle);
    values.author = nullableTrimmed(m_author);
    values.tempoBpm = normalizedTempoBpm(m_tempoBpm);
    values.timeSignature = m_timeSignature.current();
    values.description = nullableTrimmed(m_description);
    values.note = nullableTrimmed(m_note);
    values.originalKey = normalizedOriginalKey();
    values.content = m_content->text();
    values.toneRangeLow = nullableTrimmed(m_toneRangeLow);
    values.toneRangeHigh = nullableTrimmed(m_toneRangeHigh);
    values.audioUrl = nullableTrimmed(m_audioUrl);
    values.tags = m_tags;
    values.organizationId = m_organizationId;
    values.songbookId = m_songbookId;
    return values;
}

void CreateEditSongMobileScreenState::captureCurrentSnapshotAsInitial()
{
    m_snapshot = currentValues();
}

void CreateEditSongMobileScreenState::recomputeHasChanges()
{
    const bool changed = !currentValues().sameAs(m_snapshot);
    if (changed == m_hasChanges)
        return;
    m_hasChanges = changed;
    emit stateChanged();
}

// --- details ------------------------------------------------------------------------------

QString CreateEditSongMobileScreenState::selectedTagsKey() const
{
    QStringList keys;
    for (const QString &tag : m_tags) {
        const QString trimmed = tag.trimmed().toLower();
        if (!trimmed.isEmpty())
            keys.append(trimmed);
    }
    keys.sort();
    return keys.join(u'|');
}

void CreateEditSongMobileScreenState::setFreeTimeSignature(bool freeTime)
{
    if (m_timeSignature.freeTime == freeTime)
        return;
    m_timeSignature.freeTime = freeTime;
    if (m_timeSignature.custom)
        m_timeSignature.customReplaced = true;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::replaceCustomTimeSignature()
{
    m_timeSignature.customReplaced = true;
    m_timeSignature.freeTime = false;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::setFlag(bool &flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    emit stateChanged();
}

QVariant CreateEditSongMobileScreenState::currentSongValue() const
{
    return m_currentSong ? QVariant::fromValue(*m_currentSong) : QVariant();
}

void CreateEditSongMobileScreenState::applyPickedKey(const QString &storageKey)
{
    if (!m_started)
        return;
    m_keyPickedByUser = true;
    m_keyText = m_session ? m_session->displayStorage(storageKey) : storageKey;
    emit fieldsChanged();
    onChanged();
}

void CreateEditSongMobileScreenState::applyPickedRange(const QString &low, const QString &high)
{
    if (!m_started)
        return;
    m_toneRangeLow = low;
    m_toneRangeHigh = high;
    emit fieldsChanged();
    // Choosing a range counts as a change even when it is the same one.
    if (!m_hasChanges) {
        m_hasChanges = true;
        emit stateChanged();
    }
    refreshPreview();
}

void CreateEditSongMobileScreenState::setTagInput(const QString &text)
{
    if (text == m_tagInput)
        return;
    m_tagInput = text;
    emit fieldsChanged();
    if (m_tagInputFocused)
        scheduleTagSuggestions();
}

void CreateEditSongMobileScreenState::addTag(const QString &text)
{
    const QString tag = normalizeTagInput(text);
    switch (checkTagAddition(m_tags, tag)) {
    case TagAddOutcome::Empty:
        return;
    case TagAddOutcome::TooLong:
        showError(
            trFallback(u"editor.tag_too_long"_s, u"Tag is too long. Use up to 50 characters."_s));
        return;
    case TagAddOutcome::TooMany:
        showError(trFallback(u"editor.too_many_tags"_s, u"A song can have up to 50 tags."_s));
        return;
    case TagAddOutcome::Duplicate:
        showError(trFallback(u"editor.tag_duplicate"_s, u"Tag already added."_s));
        m_tagInput.clear();
        emit fieldsChanged();
        return;
    case TagAddOutcome::Added:
        break;
    }
    m_tags.append(tag);
    m_tagInput.clear();
    m_tagSuggestions.clear();
    m_tagSuggestionsVisible = true;
    emit fieldsChanged();
    emit tagSuggestionsChanged();
    recomputeHasChanges();
    emit focusTagInputRequested();
    scheduleTagSuggestions();
}

void CreateEditSongMobileScreenState::removeTag(const QString &tag)
{
    const QString key = normalizedTagKey(tag);
    const qsizetype removed = m_tags.removeIf(
        [&key](const QString &present) { return normalizedTagKey(present) == key; });
    if (removed == 0)
        return;
    emit fieldsChanged();
    recomputeHasChanges();
}

void CreateEditSongMobileScreenState::setTagInputFocused(bool focused)
{
    if (!m_started || focused == m_tagInputFocused)
        return;
    m_tagInputFocused = focused;
    m_tagSuggestionHideTimer->stop();
    if (focused) {
        m_tagSuggestionsVisible = true;
        emit tagSuggestionsChanged();
        scheduleTagSuggestions();
        return;
    }
    m_tagSuggestionTimer->stop();
    ++m_tagSuggestionRequestId;
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_tagSuggestionHideTimer->start(140ms, [self] {
        if (!self || self->m_tagInputFocused)
            return;
        self->m_tagSuggestionsVisible = false;
        emit self->tagSuggestionsChanged();
    });
}

void CreateEditSongMobileScreenState::scheduleTagSuggestions()
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_tagSuggestionTimer->start(220ms, [self] {
        if (self)
            self->loadTagSuggestions();
    });
}

QCoro::Task<> CreateEditSongMobileScreenState::loadTagSuggestions()
{
    const int requestId = ++m_tagSuggestionRequestId;
    m_tagSuggestionsLoading = true;
    emit tagSuggestionsChanged();
    QPointer<CreateEditSongMobileScreenState> self(this);
    const auto repository = m_container->read(songRepositoryProvider);
    QStringList answer;
    try {
        // Every awaited task is a named value: g++ 12 destroys the temporaries of a
        // co_await expression twice, which breaks shared texts and lists.
        auto request = repository->suggestSongTags(m_tagInput.trimmed(), m_organizationId);
        answer = co_await std::move(request);
    } catch (...) {
        answer.clear();
    }
    if (!self || requestId != self->m_tagSuggestionRequestId)
        co_return;
    self->m_tagSuggestions = answer;
    self->m_tagSuggestionsLoading = false;
    emit self->tagSuggestionsChanged();
}

QStringList CreateEditSongMobileScreenState::tagSuggestions() const
{
    return filterTagSuggestions(m_tagSuggestions, m_tags);
}

bool CreateEditSongMobileScreenState::showsTagSuggestionArea() const
{
    if (!m_tagSuggestionsVisible)
        return false;
    return (m_tagSuggestionsLoading && m_tagSuggestions.isEmpty()) || !tagSuggestions().isEmpty() ||
           m_tagInputFocused;
}

// --- suggestions --------------------------------------------------------------------------

int CreateEditSongMobileScreenState::cursor() const
{
    return m_content->selectionEnd();
}

bool CreateEditSongMobileScreenState::inlineMode() const
{
    return m_container && m_container->read(inlineChordAutocompleteProvider);
}

QStringList CreateEditSongMobileScreenState::sectionTags() const
{
    return m_builder ? m_builder->sectionNames() : QStringList();
}

QVariantList CreateEditSongMobileScreenState::naturalNotes() const
{
    QVariantList notes;
    if (!m_builder)
        return notes;
    for (const CatalogNote &note : m_builder->parser().catalog().notes()) {
        if (note.accidental)
            continue;
        notes.append(QVariantMap{{u"id"_s, note.id}, {u"label"_s, m_builder->noteLabel(note.id)}});
    }
    return notes;
}

void CreateEditSongMobileScreenState::updateSuggestions()
{
    const QString &text = m_content->text();
    const int at = cursor();
    const int open = findOpenBracketBeforeCursor(text, at);
    m_insideBracket = open >= 0 && at <= text.size();
    m_suggestions.clear();
    if (m_insideBracket) {
        if (!canSuggestSectionsInline(text, at))
            m_sectionMode = false;
        if (m_builder && m_session)
            m_suggestions = m_builder->suggestions(text.mid(open + 1, at - open - 1));
    } else {
        m_sectionMode = false;
    }
    m_selectedSuggestionIndex = 0;
    const bool showsSectionEntry =
        m_insideBracket && !m_sectionMode && canSuggestSectionsInline(text, at);
    m_inlineEntries = m_session
                          ? inlineSuggestionEntries(m_sectionMode, showsSectionEntry, m_suggestions,
                                                    sectionTags(),
                                                    trFallback(u"editor.sections"_s, u"Sections"_s),
                                                    trFallback(u"editor.chords"_s, u"Chords"_s))
                          : QList<InlineSuggestionEntry>();
    emit suggestionsChanged();
}

QVariantList CreateEditSongMobileScreenState::inlineEntries() const
{
    static const char *kinds[] = {"sections", "chords", "section", "chord"};
    QVariantList list;
    for (const InlineSuggestionEntry &entry : m_inlineEntries)
        list.append(QVariantMap{{u"id"_s, entry.id},
                                {u"label"_s, entry.label},
                                {u"kind"_s, QString::fromLatin1(kinds[entry.kind])},
                                {u"action"_s, entry.action}});
    return list;
}

QVariantList CreateEditSongMobileScreenState::bottomToolbarItems() const
{
    QVariantList items;
    if (!m_session)
        return items;
    if (m_insideBracket && !m_suggestions.isEmpty()) {
        for (qsizetype i = 0; i < m_suggestions.size(); ++i)
            items.append(QVariantMap{{u"id"_s, u"chord:"_s + m_suggestions[i].id()},
                                     {u"kind"_s, u"chord"_s},
                                     {u"label"_s, m_suggestions[i].label},
                                     {u"index"_s, int(i)}});
        return items;
    }
    items.append(QVariantMap{{u"id"_s, u"build"_s}, {u"kind"_s, u"build"_s}});
    items.append(
        QVariantMap{{u"id"_s, u"brackets"_s}, {u"kind"_s, u"brackets"_s}, {u"label"_s, u"[ ]"_s}});
    for (const QVariant &note : naturalNotes()) {
        const QVariantMap map = note.toMap();
        items.append(QVariantMap{{u"id"_s, u"note:"_s + map.value(u"id"_s).toString()},
                                 {u"kind"_s, u"note"_s},
                                 {u"noteId"_s, map.value(u"id"_s)},
                                 {u"label"_s, map.value(u"label"_s)}});
    }
    if (m_insideBracket) {
        for (const QString &symbol : {u"♭"_s, u"♯"_s, u"/"_s, u"m"_s})
            items.append(QVariantMap{
                {u"id"_s, u"symbol:"_s + symbol}, {u"kind"_s, u"symbol"_s}, {u"label"_s, symbol}});
    }
    return items;
}

bool CreateEditSongMobileScreenState::legacyIsSectionBracket() const
{
    return m_insideBracket && canSuggestSectionsInline(m_content->text(), cursor());
}

QVariantList CreateEditSongMobileScreenState::legacySectionSuggestions() const
{
    QVariantList names;
    if (!legacyIsSectionBracket())
        return names;
    const QString &text = m_content->text();
    const int at = cursor();
    const int open = findOpenBracketBeforeCursor(text, at);
    const QString typed = open >= 0 ? text.mid(open + 1, at - open - 1).toLower() : QString();
    for (const QString &name : sectionTags()) {
        if (name.toLower().startsWith(typed))
            names.append(name);
    }
    return names;
}

std::optional<ActiveChordRange> CreateEditSongMobileScreenState::activeChordRange() const
{
    if (!m_insideBracket || !m_session)
        return std::nullopt;
    return chordBracketAtCursor(true);
}

std::optional<ActiveChordRange> CreateEditSongMobileScreenState::activeBracketRange() const
{
    if (!m_insideBracket || m_suggestions.isEmpty() || !m_session)
        return std::nullopt;
    return chordBracketAtCursor(false);
}

std::optional<ActiveChordRange>
CreateEditSongMobileScreenState::chordBracketAtCursor(bool requireContent) const
{
    const QString &text = m_content->text();
    const std::optional<ActiveChordRange> range =
        bracketRangeAtCursor(text, cursor(), requireContent);
    if (!range)
        return std::nullopt;
    const QString content = text.mid(range->start + 1, range->end - range->start - 2);
    if (m_session->isSectionAt(text, range->start, range->end, content))
        return std::nullopt;
    return range;
}

QVariantMap CreateEditSongMobileScreenState::activeChordRangeValue() const
{
    return rangeValue(activeChordRange());
}

QVariantMap CreateEditSongMobileScreenState::activeBracketRangeValue() const
{
    return rangeValue(activeBracketRange());
}

void CreateEditSongMobileScreenState::setSuggestionIndex(int index)
{
    m_selectedSuggestionIndex = index;
    emit suggestionsChanged();
}

void CreateEditSongMobileScreenState::selectInlineSuggestion(int index)
{
    if (index >= 0 && index < m_inlineEntries.size())
        setSuggestionIndex(index);
}

bool CreateEditSongMobileScreenState::handleContentKey(int key, int modifiers, bool autoRepeat,
                                                       bool composing)
{
    if (!m_session || !inlineMode() || autoRepeat || composing || !m_insideBracket)
        return false;
    const int count = int(m_inlineEntries.size());
    if (count == 0)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        acceptInlineSuggestion(std::clamp(m_selectedSuggestionIndex, 0, count - 1));
        return true;
    }
    const bool backwards =
        key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier));
    if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
        return false;
    const int old = m_selectedSuggestionIndex;
    const int next = ((backwards ? old - 1 : old + 1) % count + count) % count;
    setSuggestionIndex(next);
    QString policy = u"center"_s;
    if (!backwards && next < old)
        policy = u"start"_s;
    else if (backwards && next > old)
        policy = u"end"_s;
    emit scrollSuggestionRequested(next, policy);
    return true;
}

void CreateEditSongMobileScreenState::acceptInlineSuggestion(int index)
{
    if (index < 0 || index >= m_inlineEntries.size())
        return;
    const InlineSuggestionEntry entry = m_inlineEntries[index];
    switch (entry.kind) {
    case InlineSuggestionEntry::Chords:
        m_sectionMode = false;
        updateSuggestions();
        return;
    case InlineSuggestionEntry::Sections:
        m_sectionMode = true;
        updateSuggestions();
        return;
    case InlineSuggestionEntry::Section:
        insertInlineSectionTag(entry.sectionName);
        return;
    case InlineSuggestionEntry::Chord:
        insertSuggestionAt(entry.suggestionIndex);
        return;
    }
}

void CreateEditSongMobileScreenState::insertSuggestionAt(int index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    const CatalogChordSuggestion suggestion = m_suggestions[index];
    m_sectionMode = false;
    if (const std::optional<ChordEditValue> next =
            writeChordSuggestion(m_content->value(), suggestion))
        writeLyrics(*next);
    else
        updateSuggestions();
}

void CreateEditSongMobileScreenState::insertInlineSectionTag(const QString &name)
{
    m_sectionMode = false;
    if (const std::optional<ChordEditValue> next = writeSectionTag(m_content->value(), name))
        writeLyrics(*next);
    else
        updateSuggestions();
}

void CreateEditSongMobileScreenState::writeLyrics(const ChordEditValue &value)
{
    m_lyricsTouched = true;
    m_content->setValue(value);
    emit focusLyricsRequested();
}

void CreateEditSongMobileScreenState::setLyricsFocused(bool focused)
{
    if (focused)
        m_lyricsTouched = true;
}

void CreateEditSongMobileScreenState::insertTextAtCursor(const QString &text, int cursorOffset)
{
    ChordEditValue value = m_content->value();
    // A field that never had a cursor takes the text at its end.
    if (!m_lyricsTouched)
        value.selectionStart = value.selectionEnd = -1;
    writeLyrics(melodeck::insertTextAtCursor(value, text, cursorOffset));
}

void CreateEditSongMobileScreenState::insertNote(const QString &noteId)
{
    if (!m_builder)
        return;
    insertTextAtCursor(u"["_s + m_builder->noteLabel(noteId) + u"]"_s);
}

void CreateEditSongMobileScreenState::moveChord(bool towardsStart)
{
    m_content->moveChord(towardsStart);
}

void CreateEditSongMobileScreenState::startChordDrag()
{
    m_isDraggingChord = true;
    emit suggestionsChanged();
    emit focusLyricsRequested();
}

void CreateEditSongMobileScreenState::dragChordToOffset(int offset)
{
    if (!m_isDraggingChord || m_content->text().isEmpty())
        return;
    m_content->moveChordToOffset(offset);
}

void CreateEditSongMobileScreenState::endChordDrag()
{
    if (!m_isDraggingChord)
        return;
    m_isDraggingChord = false;
    emit suggestionsChanged();
}

// --- review and preview -------------------------------------------------------------------

SongChordValidation CreateEditSongMobileScreenState::chordValidation() const
{
    const SongChordValidation stored =
        m_currentSong ? m_currentSong->chordValidation() : SongChordValidation();
    if (!m_session)
        return stored;
    const QString storage = m_session->storageContent();
    if (m_currentSong && storage == m_currentSong->content())
        return stored;
    const ChordDocumentValidation validation =
        ChordDocumentValidator(m_session->parser()).validate(storage);
    SongChordValidation::Fields fields;
    fields.status = validation.issues().isEmpty() ? u"valid"_s : u"needs_review"_s;
    fields.schemaVersion = validation.schemaVersion();
    fields.catalogRevision = validation.catalogRevision();
    for (const ChordIssue &issue : validation.issues())
        fields.issues.append(SongChordIssue::fromJson(issue.toJson()));
    return SongChordValidation(std::move(fields));
}

QVariant CreateEditSongMobileScreenState::chordValidationValue() const
{
    return QVariant::fromValue(chordValidation());
}

void CreateEditSongMobileScreenState::refreshPreview()
{
    const std::optional<ChordCatalog> catalog =
        m_session ? std::optional<ChordCatalog>(m_session->parser().catalog()) : std::nullopt;
    const SongPreviewParser parser(
        [&catalog](const QString &tag) { return catalog && catalog->isSection(tag); });
    const QString text = m_content->text();
    m_preview->setDocument(text.trimmed().isEmpty() ? PreviewSongDocument()
                                                    : parser.parseDocument(text));
}

void CreateEditSongMobileScreenState::applySavedSong(const SongResponse &song)
{
    m_applyingSavedSong = true;
    const auto restore = qScopeGuard([this] { m_applyingSavedSong = false; });
    m_title = song.title();
    m_alternativeTitle = textOf(song.alternativeTitle());
    m_author = textOf(song.author());
    m_tempoBpm = tempoText(song.tempoBpm());
    m_description = textOf(song.description());
    m_note = textOf(song.note());
    m_toneRangeLow = textOf(song.toneRangeLow());
    m_toneRangeHigh = textOf(song.toneRangeHigh());
    m_audioUrl = textOf(song.audioUrl());
    m_tags = song.tags();
    m_timeSignature = TimeSignatureFields();
    m_timeSignature.initialize(song.timeSignature());
    if (m_session) {
        m_session = std::make_shared<ChordEditorSession>(m_session->parser(), m_inputProfileId,
                                                         m_inputStyleId, song.content());
        m_content->setSession(m_session);
        m_lastContentText = m_session->text();
        m_content->replaceDocument(m_session->text());
        m_initialKeyDisplay = m_session->displayStorage(textOf(song.originalKey()));
    } else {
        m_lastContentText = song.content();
        m_content->replaceDocument(song.content());
        m_initialKeyDisplay = textOf(song.originalKey());
    }
    m_keyPickedByUser = false;
    m_keyText = m_initialKeyDisplay;
    emit fieldsChanged();
}

QCoro::Task<> CreateEditSongMobileScreenState::onSongUpdated(SongResponse song, bool notationSaved)
{
    if (!m_started)
        co_return;
    const std::optional<SongResponse> previous = m_currentSong;
    m_currentSong = song;
    applySavedSong(song);
    captureCurrentSnapshotAsInitial();
    updateSuggestions();
    refreshPreview();
    m_hasChanges = false;
    if (notationSaved)
        m_savedWhileOpen = true;
    emit stateChanged();
    if (previous)
        propagateSongUpdated(*m_container, *previous, song);
    co_return;
}

void CreateEditSongMobileScreenState::songUpdatedFromReview(const QVariant &song,
                                                            bool notationSaved)
{
    if (song.canConvert<SongResponse>())
        onSongUpdated(song.value<SongResponse>(), notationSaved);
}

void CreateEditSongMobileScreenState::setReviewBusy(bool busy)
{
    if (busy)
        emit dropFocusRequested();
    setSaving(busy);
}

// --- saving -------------------------------------------------------------------------------

void CreateEditSongMobileScreenState::showError(const QString &message)
{
    if (m_container)
        m_container->notifier(appToastProvider).showErrorToast(message);
}

void CreateEditSongMobileScreenState::showSuccess(const QString &message)
{
    if (m_container)
        m_container->notifier(appToastProvider).showSuccessToast(message);
}

void CreateEditSongMobileScreenState::setConflictReviewer(QObject *reviewer)
{
    m_reviewerObject = reviewer;
    m_presenter = qobject_cast<SongConflictReviewer *>(reviewer);
}

void CreateEditSongMobileScreenState::save()
{
    saveAsync();
}

bool CreateEditSongMobileScreenState::runChecks(QString &storageContent)
{
    // The note's limit counts code points, as the service does.
    if (m_note.trimmed().toUcs4().size() > 200) {
        showMetadataPane();
        showError(Tr::t(u"editor.note_too_long"_s));
        return false;
    }
    if (m_title.trimmed().isEmpty()) {
        showMetadataPane();
        showError(trFallback(u"editor.title_required"_s, u"Add a title first."_s));
        return false;
    }
    if (m_content->text().trimmed().isEmpty()) {
        showError(trFallback(u"editor.content_required"_s, u"Add lyrics or chords first."_s));
        return false;
    }
    const QString tempo = m_tempoBpm.trimmed();
    bool tempoOk = true;
    if (!tempo.isEmpty()) {
        const qint64 value = tempo.toLongLong(&tempoOk, 10);
        tempoOk = tempoOk && value >= 0;
    }
    if (!tempoOk) {
        showMetadataPane();
        showError(Tr::t(u"editor.tempo_bpm_invalid"_s));
        return false;
    }
    if (!m_timeSignature.isValid()) {
        showMetadataPane();
        showError(Tr::t(u"editor.time_signature_invalid"_s));
        return false;
    }
    if (!m_session)
        return false;
    m_session->updateText(m_content->text());
    storageContent = m_session->storageContent();
    const std::optional<QString> stored =
        m_currentSong ? std::optional<QString>(m_currentSong->content()) : std::nullopt;
    const bool contentChanged = !stored || storageContent != *stored;
    if (contentChanged) {
        const ChordDocumentValidation validation = m_session->validateWrite(stored);
        if (!validation.canWrite()) {
            for (const ChordIssue &issue : validation.issues()) {
                if (!issue.blocking().value_or(false))
                    continue;
                m_content->setValue({m_content->text(), issue.startUtf16(), issue.endUtf16()});
                emit focusLyricsRequested();
                emit revealLyricsRange(issue.startUtf16(), issue.endUtf16());
                showError(Tr::t(issue.code() == u"INVALID_DOCUMENT_SYNTAX"_s
                                    ? u"editor.chord_document_invalid"_s
                                    : u"editor.chord_invalid"_s));
                return false;
            }
        }
    }
    const QString key = normalizedOriginalKey();
    const QString storedKey = m_currentSong ? textOf(m_currentSong->originalKey()) : QString();
    if (key != storedKey) {
        const ChordDocumentValidator validator(m_session->parser());
        if (!validator.isValidKey(key.isEmpty() ? std::nullopt : std::optional<QString>(key))) {
            showMetadataPane();
            showError(Tr::t(u"editor.chord_key_invalid"_s));
            return false;
        }
    }
    return true;
}

QCoro::Task<> CreateEditSongMobileScreenState::saveAsync()
{
    if (!m_started || !m_hasChanges || m_isSaving)
        co_return;
    if (m_pendingSongbookSong) {
        emit dropFocusRequested();
        setSaving(true);
        auto retry = addToSongbook(*m_pendingSongbookSong);
        co_await std::move(retry);
        co_return;
    }
    QString storageContent;
    if (!runChecks(storageContent))
        co_return;
    emit dropFocusRequested();
    setSaving(true);
    auto write = m_currentSong ? writeExistingSong(storageContent) : writeNewSong(storageContent);
    co_await std::move(write);
}

QCoro::Task<> CreateEditSongMobileScreenState::writeNewSong(QString storageContent)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *m_container;
    std::optional<SongResponse> created;
    std::exception_ptr failure;
    try {
        auto create = container.notifier(editorSongNotifierProvider)
                          .createSong(planSongCreate(currentValues(), storageContent));
        created = co_await std::move(create);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        reportWriteFailure(failure);
        co_return;
    }
    // The song exists now: a later save must not create it again.
    m_currentSong = created;
    m_savedWhileOpen = true;
    emit stateChanged();
    auto join = addToSongbook(*created);
    co_await std::move(join);
}

QCoro::Task<> CreateEditSongMobileScreenState::addToSongbook(SongResponse created)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *m_container;
    if (m_songbookId) {
        const qint64 songbookId = *m_songbookId;
        std::exception_ptr failure;
        try {
            auto add = container.read(songbookRepositoryProvider)
                           ->addSongToSongbook(songbookId, created.id());
            co_await std::move(add);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self)
            co_return;
        if (failure) {
            m_pendingSongbookSong = created;
            reportWriteFailure(failure);
            co_return;
        }
        container.invalidate(songbookSongCountApiProvider(songbookId));
        container.invalidate(songbookMembershipsBySongIdProvider(songbookId));
        container.invalidateFamily(&pagedSongbookSongsProvider);
    }
    m_pendingSongbookSong.reset();
    showSuccess(Tr::t(u"songs.create_success"_s));
    setSaving(false);
    emit closeRequested(true);
}

QCoro::Task<> CreateEditSongMobileScreenState::writeExistingSong(QString storageContent)
{
    QPointer<CreateEditSongMobileScreenState> self(this);
    ProviderContainer &container = *m_container;
    const SongResponse previous = *m_currentSong;
    const SongUpdatePlan plan = planSongUpdate(currentValues(), m_snapshot, storageContent,
                                               previous.content(), textOf(previous.originalKey()));
    DecliningReview declining;
    SongConflictReviewPresenter &presenter = m_presenter ? *m_presenter : declining;
    const qint64 songId = previous.id();
    std::optional<SongResponse> saved;
    std::exception_ptr failure;
    try {
        LoadLatestSong load = [&container, songId]() {
            return container.notifier(editorSongNotifierProvider).getSongById(songId);
        };
        WriteSongOnVersion write = [&container, songId, fields = plan.fields](qint64 base) {
            SongUpdateFields next = fields;
            next.baseSongVersion = base;
            return container.notifier(editorSongNotifierProvider).updateSong(songId, next);
        };
        auto review = saveSongWithConflictReview(presenter, std::move(load), previous.version(),
                                                 plan.draft, std::move(write));
        saved = co_await std::move(review);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!self)
        co_return;
    if (failure) {
        reportWriteFailure(failure);
        co_return;
    }
    if (!saved) {
        setSaving(false);
        co_return;
    }
    propagateSongUpdated(container, previous, *saved);
    m_currentSong = saved;
    showSuccess(Tr::t(u"songs.update_success"_s));
    setSaving(false);
    emit closeRequested(true);
}

void CreateEditSongMobileScreenState::reportWriteFailure(std::exception_ptr failure)
{
    if (apiErrorCode(failure) == u"CHORD_VALIDATION_FAILED"_s)
        markRejectedChords(failure);
    showError(apiFailureMessage(failure));
    setSaving(false);
}

void CreateEditSongMobileScreenState::markRejectedChords(std::exception_ptr failure)
{
    const QList<SongChordIssue> issues = blockingIssuesOf(apiErrorParams(failure));
    const RejectedChords rejected =
        rejectedChords(issues, m_session ? m_session->tokens() : QList<EditorToken>());
    QVariantList starts;
    for (const ActiveChordRange &range : rejected.ranges)
        starts.append(range.start);
    m_content->setServerIssueStarts(starts);
    if (rejected.keyRejected) {
        showMetadataPane();
        return;
    }
    if (rejected.ranges.isEmpty())
        return;
    const ActiveChordRange first = rejected.ranges.first();
    m_content->setValue({m_content->text(), first.start, first.end});
    emit revealLyricsRange(first.start, first.end);
    QPointer<CreateEditSongMobileScreenState> self(this);
    m_container->scheduler().afterFrame([self] {
        if (self && !self->m_isSaving)
            emit self->focusLyricsRequested();
    });
}

void CreateEditSongMobileScreenState::closeEditor()
{
    if (m_isSaving)
        return;
    if (!m_hasChanges) {
        emit closeRequested(m_savedWhileOpen);
        return;
    }
    emit discardRequested();
}

void CreateEditSongMobileScreenState::discardAndClose()
{
    if (m_isSaving)
        return;
    emit closeRequested(m_savedWhileOpen);
}

} // namespace melodeck
