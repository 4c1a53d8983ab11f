/*
 * Turns the editor's values into the fields a save sends; nothing is sent from here. An update
 * always carries title, tone range, audio link and tags, while most other fields go in only when
 * they changed. The draft is built after the fields and follows the same decisions, so the
 * conflict review sees what the request holds. Creating has nothing to compare with and copies the
 * values straight over.
 */
#include "features/editor/song_update_plan.h"

using namespace Qt::StringLiterals;

namespace melodeck {

namespace {

// Absent when unchanged; the empty text clears a value that was set.
std::optional<QString> optionalTextUpdateValue(const std::optional<QString> &current,
                                               const std::optional<QString> &initial)
{
    // Going from "A" to none yields "", from none to "A" yields "A", and equal values yield
    // nothing.
    if (current == initial)
        return std::nullopt;
    return current.value_or(QString());
}

// None becomes an invalid QVariant, not an empty string, so the draft keeps the two apart.
QVariant variantOf(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

SongUpdatePlan planSongUpdate(const SongEditorValues &current, const SongEditorValues &initial,
                              const QString &storageContent, const QString &storedContent,
                              const QString &storedKey)
{
    SongUpdatePlan plan;
    SongUpdateFields &f = plan.fields;
    const bool contentChanged = storageContent != storedContent;
    // Compared with the stored key, not with `initial`. An empty key does not count as a change:
    // with "G" stored and "" in the editor, no key is sent and "G" stays.
    const bool keyChanged = current.originalKey != storedKey && !current.originalKey.isEmpty();

    f.title = current.title;
    if (contentChanged)
        f.content = storageContent;
    // Three outcomes: a new or different title is sent, a removed one is sent as the empty text,
    // and an unchanged one is left out.
    if (current.alternativeTitle && current.alternativeTitle != initial.alternativeTitle)
        f.alternativeTitle = current.alternativeTitle;
    else if (!current.alternativeTitle && initial.alternativeTitle)
        f.alternativeTitle = QString();
    // An emptied author is cleared, not left as stored.
    if (current.author)
        f.author = current.author;
    else if (initial.author)
        f.author = QString();
    // Zero stands for a cleared tempo: 120 to none sends 0, while none to none sends nothing.
    if (current.tempoBpm != initial.tempoBpm)
        f.tempoBpm = current.tempoBpm.value_or(0);
    f.timeSignature = optionalTextUpdateValue(current.timeSignature, initial.timeSignature);
    f.description = optionalTextUpdateValue(current.description, initial.description);
    // A cleared note is none, just like a note that was not touched, so the flag has to carry the
    // fact that it changed.
    if (current.note != initial.note) {
        f.note = current.note;
        f.includeNote = true;
    }
    if (keyChanged)
        f.originalKey = current.originalKey;
    // Sent without comparing. The two flags below mark these fields as included even when their
    // values are none, so a removed range or link is not mistaken for one left out.
    f.toneRangeLow = current.toneRangeLow;
    f.toneRangeHigh = current.toneRangeHigh;
    f.audioUrl = current.audioUrl;
    f.includeToneRangeMetadata = true;
    f.includeAudioMetadata = true;
    f.tags = current.tags;

    SongDraft &draft = plan.draft;
    draft.append({u"title"_s, current.title});
    if (contentChanged)
        draft.append({u"content"_s, storageContent});
    if (f.alternativeTitle)
        draft.append({u"alternative_title"_s, *f.alternativeTitle});
    // Present whenever the editor holds an author, changed or not, since the field above is filled
    // without a comparison.
    if (f.author)
        draft.append({u"author"_s, *f.author});
    // Tests presence, not value, so the 0 of a cleared tempo still enters the draft.
    if (f.tempoBpm)
        draft.append({u"tempo_bpm"_s, *f.tempoBpm});
    if (f.timeSignature)
        draft.append({u"time_signature"_s, *f.timeSignature});
    if (f.description)
        draft.append({u"description"_s, *f.description});
    // The flag is tested, not the note, because a cleared note is none and must still appear, as
    // an invalid variant.
    if (f.includeNote)
        draft.append({u"presentation_note"_s, variantOf(current.note)});
    if (keyChanged)
        draft.append({u"key"_s, current.originalKey});
    draft.append({u"tone_range_low"_s, variantOf(current.toneRangeLow)});
    draft.append({u"tone_range_high"_s, variantOf(current.toneRangeHigh)});
    draft.append({u"audio_url"_s, variantOf(current.audioUrl)});
    draft.append({u"tags"_s, current.tags});
    return plan;
}

SongCreateFields planSongCreate(const SongEditorValues &current, const QString &storageContent)
{
    SongCreateFields fields;
    fields.title = current.title;
    fields.content = storageContent;
    fields.alternativeTitle = current.alternativeTitle;
    fields.author = current.author;
    fields.tempoBpm = current.tempoBpm;
    fields.timeSignature = current.timeSignature;
    fields.description = current.description;
    fields.note = current.note;
    // A song without a key leaves the field unset instead of sending an empty text.
    if (!current.originalKey.isEmpty())
        fields.originalKey = current.originalKey;
    fields.toneRangeLow = current.toneRangeLow;
    fields.toneRangeHigh = current.toneRangeHigh;
    fields.audioUrl = current.audioUrl;
    // The organisation is set on creation only; planSongUpdate does not touch it.
    fields.organizationId = current.organizationId;
    fields.tags = current.tags;
    return fields;
}

} // namespace melodeck
