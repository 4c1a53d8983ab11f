/*
 * Holds the complete look of a slide as one value that can be copied, compared and hashed. The
 * data sits in a plain Fields struct that the class wraps with read-only accessors; a different
 * look is made by passing a Changes struct to copyWith, which returns a new style. Equality and
 * qHash work on the same fields, so a style can serve as a hash key. A new field needs a place in
 * Fields, Changes, copyWith and qHash, while equality picks it up by itself.
 */
#pragma once

#include "features/lyrics_presentation/presentation_enumerations.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace melodeck {

// How a presentation slide is drawn: the lyric text, the note badge, the background (solid,
// generated or image, each with its own darkening), a countdown's place, the output's shape and
// the blank and hide-text flags. Colours are 32-bit ARGB values. Immutable; copies share the
// gradient list.
class LyricsPresentationStyle
{
public:
    // The initialisers form the default style, so a caller can name only the fields that differ.
    // Designated initialisers must follow the declaration order, so moving a field can break such
    // callers.
    struct Fields
    {
        double fontScale = 1.0;
        // The top byte is alpha: 0xFFFFFFFF is opaque white, and the background's 0xFF000000 is
        // opaque black.
        QRgb textColor = 0xFFFFFFFF;
        int textColorDimLevel = 0;
        QRgb backgroundColor = 0xFF000000;
        // Both hues are stored apart from the colours; changing a colour through copyWith leaves
        // its hue as it was, and the other way round.
        double textColorHue = 210.0;
        double backgroundColorHue = 250.0;
        QString fontFamily = QStringLiteral("Inter");
        QFont::Weight fontWeight = QFont::Bold;
        PresentationTextAlign textAlign = PresentationTextAlign::center;
        double lineHeight = 1.18;
        int countdownHorizontalAlignment = 50;
        int countdownVerticalAlignment = 50;
        bool uppercaseLyrics = false;
        bool noteEnabled = false;
        LyricsPresentationNotePosition notePosition = LyricsPresentationNotePosition::bottomRight;
        bool isBlanked = false;
        bool hideSongText = false;
        LyricsPresentationBackgroundMode backgroundMode = LyricsPresentationBackgroundMode::solid;
        // Independent of backgroundMode in this class: setting one does not adjust the other, so a
        // caller that wants them to agree passes both in the same Changes.
        bool useGeneratedBackground = false;
        bool regenerateBackgroundOnSongChange = true;
        QList<QRgb> backgroundGradientColors = {};
        double backgroundGradientAngle = 0.72;
        double backgroundVignette = 0.44;
        double backgroundGlow = 0.48;
        double backgroundContrastScrim = 0.0;
        // One level for each kind of background, so switching the mode back and forth keeps the
        // level set for each.
        int solidBackgroundDimLevel = 0;
        int generatedBackgroundDimLevel = 0;
        int imageBackgroundDimLevel = 0;
        // The enumerator ends in an underscore because template is a reserved word in C++.
        LyricsPresentationBackgroundImageSource backgroundImageSource =
            LyricsPresentationBackgroundImageSource::template_;
        LyricsPresentationDocumentFit backgroundImageFit = LyricsPresentationDocumentFit::fill;
        // Id and URL are separate optionals, and nothing here ties them together: either can be
        // present without the other.
        std::optional<QString> backgroundTemplateId = {};
        std::optional<QString> backgroundTemplateUrl = {};
        // The uploaded image has its own three fields beside the template's, so both can be held
        // at once; clearing one group leaves the other intact.
        std::optional<qint64> uploadedBackgroundImageId = {};
        std::optional<QString> uploadedBackgroundImageUrl = {};
        std::optional<QString> uploadedBackgroundImageBase64 = {};
        LyricsPresentationAspectRatio aspectRatio = LyricsPresentationAspectRatio::current;

        // Compares member by member in declaration order and stops at the first difference. The
        // class's own equality rests on this one.
        bool operator==(const Fields &) const = default;
    };

    // An absent value keeps the current one; the two flags empty the template fields or the
    // three uploaded-image fields even when values for them are given.
    struct Changes
    {
        // Presence decides, not the value: a given 0, false or empty string is still a change.
        std::optional<double> fontScale = {};
        std::optional<QRgb> textColor = {};
        std::optional<int> textColorDimLevel = {};
        std::optional<QRgb> backgroundColor = {};
        std::optional<double> textColorHue = {};
        std::optional<double> backgroundColorHue = {};
        std::optional<QString> fontFamily = {};
        std::optional<QFont::Weight> fontWeight = {};
        std::optional<PresentationTextAlign> textAlign = {};
        std::optional<double> lineHeight = {};
        std::optional<int> countdownHorizontalAlignment = {};
        std::optional<int> countdownVerticalAlignment = {};
        std::optional<bool> uppercaseLyrics = {};
        std::optional<bool> noteEnabled = {};
        std::optional<LyricsPresentationNotePosition> notePosition = {};
        std::optional<bool> isBlanked = {};
        std::optional<bool> hideSongText = {};
        std::optional<LyricsPresentationBackgroundMode> backgroundMode = {};
        std::optional<bool> useGeneratedBackground = {};
        std::optional<bool> regenerateBackgroundOnSongChange = {};
        // A present but empty list empties the gradient, whereas an absent one keeps the current
        // colours.
        std::optional<QList<QRgb>> backgroundGradientColors = {};
        std::optional<double> backgroundGradientAngle = {};
        std::optional<double> backgroundVignette = {};
        std::optional<double> backgroundGlow = {};
        std::optional<double> backgroundContrastScrim = {};
        std::optional<int> solidBackgroundDimLevel = {};
        std::optional<int> generatedBackgroundDimLevel = {};
        std::optional<int> imageBackgroundDimLevel = {};
        std::optional<LyricsPresentationBackgroundImageSource> backgroundImageSource = {};
        std::optional<LyricsPresentationDocumentFit> backgroundImageFit = {};
        std::optional<QString> backgroundTemplateId = {};
        std::optional<QString> backgroundTemplateUrl = {};
        std::optional<qint64> uploadedBackgroundImageId = {};
        std::optional<QString> uploadedBackgroundImageUrl = {};
        std::optional<QString> uploadedBackgroundImageBase64 = {};
        std::optional<LyricsPresentationAspectRatio> aspectRatio = {};
        // Needed because an absent optional already means "keep", which leaves no way to ask for
        // an empty field through the values above. To swap a template, leave this false and give
        // both the new id and the new URL.
        bool clearBackgroundTemplate = false;
        bool clearUploadedBackgroundImage = false;
    };

    // Gives the default look from the initialisers in Fields.
    LyricsPresentationStyle() = default;
    // Stores the values as given, without clamping or cross-checking them. Taking the struct by
    // value and moving it lets a temporary hand over its strings and list without a copy; explicit
    // keeps a Fields from turning into a style unnoticed.
    explicit LyricsPresentationStyle(Fields fields) : m_fields(std::move(fields)) {}

    // Leaves this style unchanged, so the result has to be used. With a default Changes the copy
    // carries the same values.
    LyricsPresentationStyle copyWith(const Changes &changes) const;
    // The reference points into this object and lives only as long as it does. Copy the struct
    // when reading from a temporary, such as the result of copyWith.
    const Fields &fields() const { return m_fields; }

    double fontScale() const { return m_fields.fontScale; }
    QRgb textColor() const { return m_fields.textColor; }
    int textColorDimLevel() const { return m_fields.textColorDimLevel; }
    QRgb backgroundColor() const { return m_fields.backgroundColor; }
    double textColorHue() const { return m_fields.textColorHue; }
    double backgroundColorHue() const { return m_fields.backgroundColorHue; }
    // Strings, the gradient list and the optional texts are returned by reference, small values by
    // copy; the references follow the same lifetime rule as fields().
    const QString &fontFamily() const { return m_fields.fontFamily; }
    QFont::Weight fontWeight() const { return m_fields.fontWeight; }
    PresentationTextAlign textAlign() const { return m_fields.textAlign; }
    double lineHeight() const { return m_fields.lineHeight; }
    int countdownHorizontalAlignment() const { return m_fields.countdownHorizontalAlignment; }
    int countdownVerticalAlignment() const { return m_fields.countdownVerticalAlignment; }
    bool uppercaseLyrics() const { return m_fields.uppercaseLyrics; }
    bool noteEnabled() const { return m_fields.noteEnabled; }
    LyricsPresentationNotePosition notePosition() const { return m_fields.notePosition; }
    bool isBlanked() const { return m_fields.isBlanked; }
    bool hideSongText() const { return m_fields.hideSongText; }
    LyricsPresentationBackgroundMode backgroundMode() const { return m_fields.backgroundMode; }
    bool useGeneratedBackground() const { return m_fields.useGeneratedBackground; }
    bool regenerateBackgroundOnSongChange() const
    {
        return m_fields.regenerateBackgroundOnSongChange;
    }
    const QList<QRgb> &backgroundGradientColors() const
    {
        return m_fields.backgroundGradientColors;
    }
    double backgroundGradientAngle() const { return m_fields.backgroundGradientAngle; }
    double backgroundVignette() const { return m_fields.backgroundVignette; }
    double backgroundGlow() const { return m_fields.backgroundGlow; }
    double backgroundContrastScrim() const { return m_fields.backgroundContrastScrim; }
    int solidBackgroundDimLevel() const { return m_fields.solidBackgroundDimLevel; }
    int generatedBackgroundDimLevel() const { return m_fields.generatedBackgroundDimLevel; }
    int imageBackgroundDimLevel() const { return m_fields.imageBackgroundDimLevel; }
    LyricsPresentationBackgroundImageSource backgroundImageSource() const
    {
        return m_fields.backgroundImageSource;
    }
    LyricsPresentationDocumentFit backgroundImageFit() const { return m_fields.backgroundImageFit; }
    const std::optional<QString> &backgroundTemplateId() const
    {
        return m_fields.backgroundTemplateId;
    }
    const std::optional<QString> &backgroundTemplateUrl() const
    {
        return m_fields.backgroundTemplateUrl;
    }
    std::optional<qint64> uploadedBackgroundImageId() const
    {
        return m_fields.uploadedBackgroundImageId;
    }
    const std::optional<QString> &uploadedBackgroundImageUrl() const
    {
        return m_fields.uploadedBackgroundImageUrl;
    }
    // May hold a whole encoded image, so bind it to a reference where a copy is not needed.
    const std::optional<QString> &uploadedBackgroundImageBase64() const
    {
        return m_fields.uploadedBackgroundImageBase64;
    }
    LyricsPresentationAspectRatio aspectRatio() const { return m_fields.aspectRatio; }

    // Every field takes part; reals compare numerically, so a NaN never matches.
    bool operator==(const LyricsPresentationStyle &other) const = default;

private:
    // Not const, so a style variable can still be assigned another style; that replaces all values
    // together.
    Fields m_fields;
};

// Declared in the style's namespace, where QHash and QSet find it by argument-dependent lookup.
// Reals enter with their exact value, so line heights of 1.18 and 1.19 make two different keys.
size_t qHash(const LyricsPresentationStyle &style, size_t seed = 0);

} // namespace melodeck
