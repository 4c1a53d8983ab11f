#pragma once

#include "chat/models/api/conversation_message_attachment.h"

#include <QString>

#include <optional>

namespace melodeck {

inline constexpr qsizetype kComposerMaxCharacters = 4000;
inline constexpr qsizetype kComposerCounterFrom = 3600;

struct ComposerInput
{
    QString text;
    bool editing = false;
    bool attachmentPending = false;
    bool editInFlight = false;
    bool readOnly = false;
};

// The send button works: writable, something to send, within the limit, no edit on its way.
bool composerCanSend(const ComposerInput &input);

// What Enter (without Shift) does: nothing at all on a blank field without an attachment,
// else submit when within the limit; never a newline.
enum class ComposerEnterResult { ignored, swallowed, submit };
ComposerEnterResult composerEnterKey(const ComposerInput &input, bool shift);

// The line under the field: the error, else the read-only message, else the counter from
// 3600 characters; empty when none.
struct ComposerStatus
{
    QString text;
    bool error = false;
    bool operator==(const ComposerStatus &) const = default;
};
ComposerStatus composerStatusLine(const QString &text, const QString &errorText,
                                  const QString &readOnlyMessage);

// A draft refused as undeliverable, merged with what was typed since.
QString restoredDraftText(const QString &sent, const QString &current);

// "song:", "songbook:" or "setlist:" and the item's id.
QString initialAttachmentKey(const ConversationMessageAttachment &attachment);

} // namespace melodeck
