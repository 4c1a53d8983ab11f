/*
 * Lets a QML bubble hand in its texts, fonts and flags and read back measured sizes. The writable
 * properties share one change signal and the read-only ones another, so a bubble receives its new
 * sizes together after a single pass. The getters never measure; they return stored results, which
 * hold their starting values until the first pass has run.
 */
#pragma once

#include <QFont>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace melodeck {

// The measured layout of one bubble's content for QML: the column's width, whether the time
// goes at the end of the last text line, and the metadata block's width.
class ChatBubbleMetrics : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text MEMBER m_text NOTIFY inputsChanged)
    Q_PROPERTY(QFont textFont MEMBER m_textFont NOTIFY inputsChanged)
    Q_PROPERTY(bool mine MEMBER m_mine NOTIFY inputsChanged)
    Q_PROPERTY(bool deleted MEMBER m_deleted NOTIFY inputsChanged)
    Q_PROPERTY(bool emojiOnly MEMBER m_emojiOnly NOTIFY inputsChanged)
    Q_PROPERTY(double maxWidth MEMBER m_maxWidth NOTIFY inputsChanged)
    Q_PROPERTY(bool hasAttachment MEMBER m_hasAttachment NOTIFY inputsChanged)
    // The model's reaction list ({emoji, users}).
    Q_PROPERTY(QVariant reactions MEMBER m_reactions NOTIFY inputsChanged)
    Q_PROPERTY(QString timeText MEMBER m_timeText NOTIFY inputsChanged)
    Q_PROPERTY(QString label MEMBER m_label NOTIFY inputsChanged)
    Q_PROPERTY(bool edited MEMBER m_edited NOTIFY inputsChanged)
    Q_PROPERTY(QFont metadataFont MEMBER m_metadataFont NOTIFY inputsChanged)
    // The quote ({senderName, text}) or nothing.
    Q_PROPERTY(QVariant reply MEMBER m_reply NOTIFY inputsChanged)
    Q_PROPERTY(QFont replyNameFont MEMBER m_replyNameFont NOTIFY inputsChanged)
    Q_PROPERTY(QFont replyTextFont MEMBER m_replyTextFont NOTIFY inputsChanged)
    // Below 0: none.
    Q_PROPERTY(double fixedWidth MEMBER m_fixedWidth NOTIFY inputsChanged)

    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY measured)
    Q_PROPERTY(bool metadataInline READ metadataInline NOTIFY measured)
    Q_PROPERTY(bool inlineCandidate READ inlineCandidate NOTIFY measured)
    Q_PROPERTY(double metadataWidth READ metadataWidth NOTIFY measured)
    Q_PROPERTY(QString prefixes READ prefixes NOTIFY measured)
public:
    explicit ChatBubbleMetrics(QObject *parent = nullptr);

    double contentWidth() const { return m_contentWidth; }
    // A candidate whose last line and time are too wide together gives false here while
    // inlineCandidate stays true.
    bool metadataInline() const { return m_inline && m_fits; }
    bool inlineCandidate() const { return m_inline; }
    double metadataWidth() const { return m_metadataWidth; }
    QString prefixes() const { return m_prefixes; }

Q_SIGNALS:
    // The setters generated for MEMBER properties emit this only when the value differs, so
    // writing the same value again costs no measurement.
    void inputsChanged();
    // Emitted after each pass, even when no result has changed.
    void measured();

private:
    void measure();

    QString m_text;
    QFont m_textFont;
    bool m_mine = false;
    bool m_deleted = false;
    bool m_emojiOnly = false;
    // Zero, negative values and values above 520 all measure as 520.
    double m_maxWidth = 520;
    bool m_hasAttachment = false;
    QVariant m_reactions;
    QString m_timeText;
    QString m_label;
    bool m_edited = false;
    QFont m_metadataFont;
    // An invalid or null value means no quote, which leaves the reply width at 0.
    QVariant m_reply;
    QFont m_replyNameFont;
    QFont m_replyTextFont;
    double m_fixedWidth = -1;

    double m_contentWidth = 1;
    // m_fits can be true only when this is true, because the layout tests the fit for candidates
    // alone.
    bool m_inline = false;
    bool m_fits = false;
    double m_metadataWidth = 0;
    QString m_prefixes;
    // True while a queued measure() is outstanding.
    bool m_pending = false;
};

} // namespace melodeck
