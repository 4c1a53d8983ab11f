/*
 * Gives QML one object to bind the song editor to, with properties grouped by a few shared change
 * signals. The inline text setters go through setField() and the inline flag setters through
 * setFlag(), so an unchanged value emits nothing. Request values are set first and copied when the
 * screen attaches; from then on the m_current and field members hold the working state. The lyrics
 * live in m_content, their notation in m_session, and m_snapshot is the baseline that decides
 * whether there is something to save. The session, the builder and the timers are empty at
 * construction, so code that uses them has to allow for that.
 */
#pragma once

#include "components/screen_state.h"
#include "features/chords/catalog_chord_builder.h"
#include "features/chords/chord_editor_session.h"
#include "features/chords/editing/chord_highlight_controller.h"
#include "features/editor/bracket_scan.h"
#include "features/editor/inline_suggestion_list.h"
#include "features/editor/live_preview_model.h"
#include "features/editor/song_editor_values.h"
#include "features/editor/time_signature.h"
#include "features/library/song_conflict_review.h"
#include "models/api/song_chord_validation.h"
#include "models/api/song_response.h"
#include "registry/subscription.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace melodeck {

class ClockTimer;
class ProviderContainer;

// Everything the song editor screen shows and does, in every layout: the song's
// fields and their snapshot, the lyrics with their notation session and chord
// suggestions, the checks and writes of a save, and the closing rules. Its members are
// defined by concern: fields and loading here, then create_edit_song_screen_details,
// _suggestions, _geometry (chord ranges, moves and drags), _review and _save.
class CreateEditSongMobileScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    // The request, set once before the screen completes.
    Q_PROPERTY(QVariant song READ songValue WRITE setSongValue NOTIFY requestChanged)
    Q_PROPERTY(
        QVariant songbookId READ songbookIdValue WRITE setSongbookIdValue NOTIFY requestChanged)
    Q_PROPERTY(QVariant organizationId READ organizationIdValue WRITE setOrganizationIdValue NOTIFY
                   requestChanged)
    Q_PROPERTY(bool isEditing READ isEditing NOTIFY requestChanged)

    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString alternativeTitle READ alternativeTitle WRITE setAlternativeTitle NOTIFY
                   fieldsChanged)
    Q_PROPERTY(QString author READ author WRITE setAuthor NOTIFY fieldsChanged)
    Q_PROPERTY(QString tempoBpm READ tempoBpm WRITE setTempoBpm NOTIFY fieldsChanged)
    Q_PROPERTY(QString timeSignatureNumerator READ timeSignatureNumerator WRITE
                   setTimeSignatureNumerator NOTIFY fieldsChanged)
    Q_PROPERTY(QString timeSignatureDenominator READ timeSignatureDenominator WRITE
                   setTimeSignatureDenominator NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString note READ note WRITE setNote NOTIFY fieldsChanged)
    Q_PROPERTY(QString keyText READ keyText NOTIFY fieldsChanged)
    // The key as the preview shows it: trimmed, sharps and flats as signs.
    Q_PROPERTY(QString shownKeyText READ shownKeyText NOTIFY fieldsChanged)
    Q_PROPERTY(QString toneRangeLow READ toneRangeLow NOTIFY fieldsChanged)
    Q_PROPERTY(QString toneRangeHigh READ toneRangeHigh NOTIFY fieldsChanged)
    Q_PROPERTY(QString audioUrl READ audioUrl WRITE setAudioUrl NOTIFY fieldsChanged)
    Q_PROPERTY(QString tagInput READ tagInput WRITE setTagInput NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY fieldsChanged)
    Q_PROPERTY(QString selectedTagsKey READ selectedTagsKey NOTIFY fieldsChanged)
    Q_PROPERTY(bool freeTime READ freeTime WRITE setFreeTimeSignature NOTIFY fieldsChanged)
    Q_PROPERTY(bool showsCustomTimeSignature READ showsCustomTimeSignature NOTIFY fieldsChanged)
    Q_PROPERTY(QString customTimeSignature READ customTimeSignature NOTIFY fieldsChanged)

    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY stateChanged)
    Q_PROPERTY(bool isSaving READ isSaving NOTIFY stateChanged)
    Q_PROPERTY(bool savedWhileOpen READ savedWhileOpen NOTIFY stateChanged)
    // Unsaved changes of this song kept when the account's last session ended, on offer.
    Q_PROPERTY(bool hasKeptDraft READ hasKeptDraft NOTIFY stateChanged)
    Q_PROPERTY(
        bool metadataExpanded READ metadataExpanded WRITE setMetadataExpanded NOTIFY stateChanged)
    Q_PROPERTY(bool keyPickerOpen READ keyPickerOpen WRITE setKeyPickerOpen NOTIFY stateChanged)
    Q_PROPERTY(
        bool rangePickerOpen READ rangePickerOpen WRITE setRangePickerOpen NOTIFY stateChanged)
    Q_PROPERTY(QVariant currentSong READ currentSongValue NOTIFY stateChanged)
    Q_PROPERTY(qint64 currentSongId READ currentSongId NOTIFY stateChanged)

    Q_PROPERTY(QStringList tagSuggestions READ tagSuggestions NOTIFY tagSuggestionsChanged)
    Q_PROPERTY(bool tagSuggestionsLoading READ tagSuggestionsLoading NOTIFY tagSuggestionsChanged)
    Q_PROPERTY(bool tagSuggestionsVisible READ tagSuggestionsVisible NOTIFY tagSuggestionsChanged)
    Q_PROPERTY(bool showsTagSuggestionArea READ showsTagSuggestionArea NOTIFY tagSuggestionsChanged)

    // "loading", "unavailable" (the catalogue lacks the user's notation), "failed" or "ready".
    Q_PROPERTY(QString catalogStatus READ catalogStatus NOTIFY catalogChanged)
    Q_PROPERTY(QString inputProfileId READ inputProfileId CONSTANT)
    Q_PROPERTY(QString inputStyleId READ inputStyleId CONSTANT)
    Q_PROPERTY(
        melodeck::ChordHighlightController *contentController READ contentController CONSTANT)
    Q_PROPERTY(QVariantList naturalNotes READ naturalNotes NOTIFY catalogChanged)
    Q_PROPERTY(QStringList sectionTags READ sectionTags NOTIFY catalogChanged)

    Q_PROPERTY(bool inlineMode READ inlineMode NOTIFY suggestionsChanged)
    Q_PROPERTY(bool insideBracket READ insideBracket NOTIFY suggestionsChanged)
    Q_PROPERTY(bool sectionSuggestionMode READ sectionSuggestionMode NOTIFY suggestionsChanged)
    Q_PROPERTY(int selectedSuggestionIndex READ selectedSuggestionIndex NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList inlineEntries READ inlineEntries NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList bottomToolbarItems READ bottomToolbarItems NOTIFY suggestionsChanged)
    Q_PROPERTY(QVariantList legacySectionSuggestions READ legacySectionSuggestions NOTIFY
                   suggestionsChanged)
    Q_PROPERTY(bool legacyIsSectionBracket READ legacyIsSectionBracket NOTIFY suggestionsChanged)
    // {start, end} of the chord at the cursor (drag handle) and of the bracket being typed
    // (floating bar); empty maps when none.
    Q_PROPERTY(QVariantMap activeChordRange READ activeChordRangeValue NOTIFY suggestionsChanged)
    Q_PROPERTY(
        QVariantMap activeBracketRange READ activeBracketRangeValue NOTIFY suggestionsChanged)
    Q_PROPERTY(bool isDraggingChord READ isDraggingChord NOTIFY suggestionsChanged)

    Q_PROPERTY(QVariant chordValidation READ chordValidationValue NOTIFY fieldsChanged)
    Q_PROPERTY(melodeck::LivePreviewModel *previewModel READ previewModel CONSTANT)

public:
    explicit CreateEditSongMobileScreenState(QObject *parent = nullptr);
    ~CreateEditSongMobileScreenState() override;

    // The request.
    QVariant songValue() const;
    void setSongValue(const QVariant &song);
    QVariant songbookIdValue() const;
    // Passes the member itself by reference, so both ids share one setter that converts the value
    // and refuses it once the screen is attached.
    void setSongbookIdValue(const QVariant &id) { setRequestId(m_requestSongbookId, id); }
    QVariant organizationIdValue() const;
    void setOrganizationIdValue(const QVariant &id) { setRequestId(m_requestOrganizationId, id); }
    void setRequest(std::optional<SongResponse> song, std::optional<qint64> songbookId,
                    std::optional<qint64> organizationId);
    // Follows the request and not m_currentSong, so giving m_currentSong a value later does not
    // turn a new-song screen into an editing one. Use currentSongId() to ask whether a song
    // exists.
    bool isEditing() const { return m_requestSong.has_value(); }

    QString title() const { return m_title; }
    // Equal text stops in setField(), which keeps a text input that both reads and writes this
    // property from looping.
    void setTitle(const QString &text) { setField(m_title, text); }
    QString alternativeTitle() const { return m_alternativeTitle; }
    void setAlternativeTitle(const QString &text) { setField(m_alternativeTitle, text); }
    QString author() const { return m_author; }
    void setAuthor(const QString &text) { setField(m_author, text); }
    QString tempoBpm() const { return m_tempoBpm; }
    void setTempoBpm(const QString &text) { setField(m_tempoBpm, text); }
    QString timeSignatureNumerator() const { return m_timeSignature.numerator; }
    // Writes straight into the time signature fields and touches neither freeTime nor custom;
    // currentValues() leaves it to TimeSignatureFields::current() to combine them.
    void setTimeSignatureNumerator(const QString &text)
    {
        setField(m_timeSignature.numerator, text);
    }
    QString timeSignatureDenominator() const { return m_timeSignature.denominator; }
    void setTimeSignatureDenominator(const QString &text)
    {
        setField(m_timeSignature.denominator, text);
    }
    QString description() const { return m_description; }
    void setDescription(const QString &text) { setField(m_description, text); }
    QString note() const { return m_note; }
    void setNote(const QString &text) { setField(m_note, text); }
    // In the user's notation, for display only. Anything that stores or sends the key has to take
    // normalizedOriginalKey() instead.
    QString keyText() const { return m_keyText; }
    QString shownKeyText() const;
    QString toneRangeLow() const { return m_toneRangeLow; }
    QString toneRangeHigh() const { return m_toneRangeHigh; }
    QString audioUrl() const { return m_audioUrl; }
    void setAudioUrl(const QString &text) { setField(m_audioUrl, text); }
    QString tagInput() const { return m_tagInput; }
    void setTagInput(const QString &text);
    QStringList tags() const { return m_tags; }
    QString selectedTagsKey() const;
    bool freeTime() const { return m_timeSignature.freeTime; }
    Q_INVOKABLE void setFreeTimeSignature(bool freeTime);
    bool showsCustomTimeSignature() const { return m_timeSignature.showsCustom(); }
    // A missing custom signature reads as an empty string, so the text alone cannot tell a missing
    // one from an empty one.
    QString customTimeSignature() const { return m_timeSignature.custom.value_or(QString()); }
    Q_INVOKABLE void replaceCustomTimeSignature();

    // A cached result of the last recomputeHasChanges(). Code that writes a saved field without
    // going through setField() has to trigger that comparison itself.
    bool hasChanges() const { return m_hasChanges; }
    bool isSaving() const { return m_isSaving; }
    bool savedWhileOpen() const { return m_savedWhileOpen; }
    bool metadataExpanded() const { return m_metadataExpanded; }
    void setMetadataExpanded(bool expanded) { setFlag(m_metadataExpanded, expanded); }
    // Only ever opens the pane; calling it while the pane is open changes nothing and emits
    // nothing.
    Q_INVOKABLE void showMetadataPane() { setMetadataExpanded(true); }
    bool keyPickerOpen() const { return m_keyPickerOpen; }
    void setKeyPickerOpen(bool open) { setFlag(m_keyPickerOpen, open); }
    bool rangePickerOpen() const { return m_rangePickerOpen; }
    void setRangePickerOpen(bool open) { setFlag(m_rangePickerOpen, open); }
    // Refers to the member itself, so take a copy before a step that may replace the song, such as
    // a co_await.
    const std::optional<SongResponse> &currentSong() const { return m_currentSong; }
    QVariant currentSongValue() const;
    // -1 stands for no song, as on a new-song screen before anything is stored in m_currentSong.
    qint64 currentSongId() const { return m_currentSong ? m_currentSong->id() : -1; }

    QStringList tagSuggestions() const;
    bool tagSuggestionsLoading() const { return m_tagSuggestionsLoading; }
    bool tagSuggestionsVisible() const { return m_tagSuggestionsVisible; }
    bool showsTagSuggestionArea() const;

    QString catalogStatus() const { return m_catalogStatus; }
    QString inputProfileId() const { return m_inputProfileId; }
    QString inputStyleId() const { return m_inputStyleId; }
    ChordHighlightController *contentController() const { return m_content; }
    // Null until a catalogue with the user's profile and style has arrived. applySavedSong() swaps
    // in a new session, so fetch it anew each time and do not keep it.
    const std::shared_ptr<ChordEditorSession> &editorSession() const { return m_session; }
    QVariantList naturalNotes() const;
    QStringList sectionTags() const;

    bool inlineMode() const;
    bool insideBracket() const { return m_insideBracket; }
    bool sectionSuggestionMode() const { return m_sectionMode; }
    // Starts at 0 even while the lists are empty, so check the length of the list before using it
    // as an index.
    int selectedSuggestionIndex() const { return m_selectedSuggestionIndex; }
    const QList<CatalogChordSuggestion> &suggestions() const { return m_suggestions; }
    const QList<InlineSuggestionEntry> &inlineSuggestionList() const { return m_inlineEntries; }
    QVariantList inlineEntries() const;
    QVariantList bottomToolbarItems() const;
    QVariantList legacySectionSuggestions() const;
    bool legacyIsSectionBracket() const;
    std::optional<ActiveChordRange> activeChordRange() const;
    std::optional<ActiveChordRange> activeBracketRange() const;
    QVariantMap activeChordRangeValue() const;
    QVariantMap activeBracketRangeValue() const;
    bool isDraggingChord() const { return m_isDraggingChord; }

    SongChordValidation chordValidation() const;
    QVariant chordValidationValue() const;
    LivePreviewModel *previewModel() const { return m_preview; }

    // The values as a save reads them, and as they were at load.
    SongEditorValues currentValues() const;
    // Returns the baseline itself, which changes whenever captureCurrentSnapshotAsInitial() runs.
    const SongEditorValues &snapshot() const { return m_snapshot; }
    // The key as stored: the song's own form while the user did not pick another.
    Q_INVOKABLE QString normalizedOriginalKey() const;

    // Details.
    Q_INVOKABLE void submitTagInput() { addTag(m_tagInput); }
    // submitTagInput() passes m_tagInput itself, so `text` may refer to that member: clearing
    // m_tagInput also empties `text`. Take what is needed from it first.
    Q_INVOKABLE void addTag(const QString &text);
    Q_INVOKABLE void removeTag(const QString &tag);
    Q_INVOKABLE void setTagInputFocused(bool focused);
    Q_INVOKABLE void applyPickedKey(const QString &storageKey);
    Q_INVOKABLE void applyPickedRange(const QString &low, const QString &high);

    // Lyrics.
    Q_INVOKABLE void setLyricsFocused(bool focused);
    Q_INVOKABLE bool handleContentKey(int key, int modifiers, bool autoRepeat, bool composing);
    Q_INVOKABLE void acceptInlineSuggestion(int index);
    Q_INVOKABLE void selectInlineSuggestion(int index);
    Q_INVOKABLE void insertSuggestionAt(int index);
    Q_INVOKABLE void insertInlineSectionTag(const QString &name);
    Q_INVOKABLE void insertTextAtCursor(const QString &text, int cursorOffset = 0);
    Q_INVOKABLE void insertNote(const QString &noteId);
    Q_INVOKABLE void moveChord(bool towardsStart);
    Q_INVOKABLE void startChordDrag();
    Q_INVOKABLE void dragChordToOffset(int offset);
    Q_INVOKABLE void endChordDrag();
    Q_INVOKABLE void retryCatalog();

    // Saving and closing.
    Q_INVOKABLE void save();
    QCoro::Task<> saveAsync();
    Q_INVOKABLE void setConflictReviewer(QObject *reviewer);
    // Stores the bare pointer without taking ownership, so the presenter has to outlive its use
    // here or be reset with nullptr.
    void setConflictPresenter(SongConflictReviewPresenter *presenter) { m_presenter = presenter; }
    // Closes at once when clean, else asks `discardRequested` first.
    Q_INVOKABLE void closeEditor();
    Q_INVOKABLE void discardAndClose();
    bool hasKeptDraft() const { return m_hasKeptDraft; }
    // Puts the kept changes back into the fields, or lets them go.
    Q_INVOKABLE void restoreDraft();
    Q_INVOKABLE void discardDraft();
    // The system back action may leave directly only when this holds.
    Q_INVOKABLE bool canPopDirectly() const { return !m_hasChanges && !m_savedWhileOpen; }

    // From the notation review.
    QCoro::Task<> onSongUpdated(SongResponse song, bool notationSaved);
    Q_INVOKABLE void songUpdatedFromReview(const QVariant &song, bool notationSaved);
    Q_INVOKABLE void setReviewBusy(bool busy);

Q_SIGNALS:
    void requestChanged();
    // Shared by the form's text, tag and time signature properties and by chordValidation, so one
    // emit makes QML read all of these again. applySavedSong() relies on this and emits once after
    // filling everything.
    void fieldsChanged();
    // Carries the flags and the current song. recomputeHasChanges() and setFlag() emit it only
    // when a value really flips, so typing in a form that is already changed does not repeat it.
    void stateChanged();
    void tagSuggestionsChanged();
    void catalogChanged();
    void suggestionsChanged();
    // The screen leaves with this result.
    void closeRequested(bool saved);
    // The screen asks whether unsaved changes may go.
    void discardRequested();
    void focusLyricsRequested();
    void focusTagInputRequested();
    void dropFocusRequested();
    // A rejected chord is selected: the screen scrolls it into view.
    void revealLyricsRange(int start, int end);
    // The inline chip at `index` is to be shown: "start", "end" or "center".
    void scrollSuggestionRequested(int index, const QString &policy);

private:
    void attached() override;
    // Stores the text, emits fieldsChanged and then calls onChanged(). A handler of fieldsChanged
    // therefore still sees the hasChanges value from before this edit. `field` must be a member,
    // since it is written through the reference.
    void setField(QString &field, const QString &text);
    // Emits stateChanged when the flag changes.
    void setFlag(bool &flag, bool value);
    // The request is read once, when the editor starts.
    void setRequestId(std::optional<qint64> &requestId, const QVariant &id);
    // The bracket around the cursor unless it names a section.
    std::optional<ActiveChordRange> chordBracketAtCursor(bool requireContent) const;
    // Call it after the new value is stored, because it reads the members and takes no argument.
    // It does nothing before the screen is attached or while a song is being applied.
    void onChanged();
    void onContentValueChanged();
    void recomputeHasChanges();
    // Makes the present field values the new baseline but does not update m_hasChanges; callers
    // reset or recompute that flag afterwards.
    void captureCurrentSnapshotAsInitial();
    void applySavedSong(const SongResponse &song);
    void installCatalog();
    void updateSuggestions();
    void refreshPreview();
    void setSuggestionIndex(int index);
    void writeLyrics(const ChordEditValue &value);
    void scheduleTagSuggestions();
    QCoro::Task<> loadTagSuggestions();
    void showError(const QString &message);
    void showSuccess(const QString &message);
    bool runChecks(QString &storageContent);
    // Takes an exception_ptr, as reportWriteFailure() does, so a failure can be handled after its
    // catch block has ended; a coroutine cannot co_await inside one.
    void markRejectedChords(std::exception_ptr failure);
    // Takes its argument by value, like the other coroutines here: the copy lives in the coroutine
    // frame, whereas a reference could dangle once the caller returns during a suspension.
    QCoro::Task<> writeNewSong(QString storageContent);
    QCoro::Task<> addToSongbook(SongResponse created);
    QCoro::Task<> writeExistingSong(QString storageContent);
    void reportWriteFailure(std::exception_ptr failure);
    // Goes through setFlag(), so isSaving is announced only when it changes; write m_isSaving
    // through here or QML will miss it.
    void setSaving(bool saving) { setFlag(m_isSaving, saving); }
    qint64 draftKey() const;
    void watchSessionForDraft();
    void keepDraft(const QString &account);
    void dropDraft();
    int cursor() const;

    // What the screen was asked to open. The setters that QML uses leave these three alone once
    // attached; the working copies are the members that follow.
    std::optional<SongResponse> m_requestSong;
    std::optional<qint64> m_requestSongbookId;
    std::optional<qint64> m_requestOrganizationId;

    // Empty for a new song. It supplies the stored key to normalizedOriginalKey() and the stored
    // lyrics to the first session, so it has to match the song the fields were filled from.
    std::optional<SongResponse> m_currentSong;
    std::optional<qint64> m_songbookId;
    std::optional<qint64> m_organizationId;
    // Read from chordNotationProvider in attached(). The session and the builder are both created
    // with this pair, so a change to one id alone would leave them out of step.
    QString m_inputProfileId;
    QString m_inputStyleId;

    QString m_title;
    QString m_alternativeTitle;
    QString m_author;
    // Kept as text, so half-typed or invalid input stays visible; currentValues() passes it
    // through normalizedTempoBpm().
    QString m_tempoBpm;
    TimeSignatureFields m_timeSignature;
    QString m_description;
    QString m_note;
    QString m_keyText;
    // The loaded key as first displayed. normalizedOriginalKey() compares it with the trimmed
    // m_keyText to see whether the stored key still applies, so set both together when loading.
    QString m_initialKeyDisplay;
    // Needed besides the text comparison, because a picked key can look the same as the initial
    // one; when set, the text is normalized instead of falling back to the stored key. Loading a
    // saved song clears it.
    bool m_keyPickedByUser = false;
    QString m_toneRangeLow;
    QString m_toneRangeHigh;
    QString m_audioUrl;
    // Not part of currentValues(): text typed here but not yet added to m_tags does not count as a
    // change.
    QString m_tagInput;
    QStringList m_tags;

    // The baseline for hasChanges, taken in attached() and again when the first session is built,
    // as that may change how key and content read.
    SongEditorValues m_snapshot;
    bool m_hasChanges = false;
    bool m_isSaving = false;
    // True while code, not the user, fills the fields, also during the first load and when the
    // session is created. Where a scope guard resets it, an early return or exception cannot leave
    // change detection switched off.
    bool m_applyingSavedSong = false;
    // While this is set, canPopDirectly() refuses even when the form has no unsaved changes.
    bool m_savedWhileOpen = false;
    bool m_metadataExpanded = true;
    bool m_keyPickerOpen = false;
    bool m_rangePickerOpen = false;
    // A created song that its songbook has not taken yet; a new save retries only that.
    std::optional<SongResponse> m_pendingSongbookSong;

    QStringList m_tagSuggestions;
    bool m_tagSuggestionsLoading = false;
    bool m_tagSuggestionsVisible = false;
    bool m_tagInputFocused = false;
    int m_tagSuggestionRequestId = 0;
    // Both timers are null until attached() creates them with the container's clock, so code that
    // can run earlier must check before using them.
    std::unique_ptr<ClockTimer> m_tagSuggestionTimer;
    std::unique_ptr<ClockTimer> m_tagSuggestionHideTimer;

    // Equals the status installCatalog() works out when there is neither a value nor an error, so
    // a first run that finds the catalogue still loading emits no catalogChanged.
    QString m_catalogStatus = QStringLiteral("loading");
    // A child of this object, created in the constructor and deleted with it. The pointer is
    // handed to QML as CONSTANT, so load new text into the controller and do not replace it.
    ChordHighlightController *m_content = nullptr;
    // Shared with m_content, so whoever assigns a new session must also call setSession() there.
    // While it is null, lyrics and key are handled as plain stored text.
    std::shared_ptr<ChordEditorSession> m_session;
    // Empty until the first usable catalogue and rebuilt with each later one, so that it works on
    // the same parser as the session.
    std::optional<CatalogChordBuilder> m_builder;
    Subscription m_sessionSubscription;
    bool m_hasKeptDraft = false;
    bool m_lyricsTouched = false;

    bool m_insideBracket = false;
    bool m_sectionMode = false;
    int m_selectedSuggestionIndex = 0;
    QList<CatalogChordSuggestion> m_suggestions;
    QList<InlineSuggestionEntry> m_inlineEntries;
    bool m_isDraggingChord = false;
    // The lyrics as last seen, which lets onContentValueChanged() tell new text from other
    // signals. Update it before replacing the document from code, or the replacement sets
    // m_lyricsTouched.
    QString m_lastContentText;

    LivePreviewModel *m_preview = nullptr;
    // A QPointer turns null by itself when the QML object is destroyed, so test it before each
    // use; m_presenter has no such protection.
    QPointer<QObject> m_reviewerObject;
    SongConflictReviewPresenter *m_presenter = nullptr;
};

} // namespace melodeck
