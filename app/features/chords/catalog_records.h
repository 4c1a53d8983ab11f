#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace melodeck {

// Typed rows of a validated chord catalogue. Lists keep the document's order.

// Display names by language code, in document order.
using CatalogLabels = QList<std::pair<QString, QString>>;

struct CatalogNote
{
    QString id;
    int pitchClass = 0;
    QString letter;
    std::optional<QString> accidental;
};

struct CatalogNoteInput
{
    QString text;
    QString noteId;
};

struct CatalogNoteDisplay
{
    QString noteId;
    QString styleId;
    QString text;
};

struct CatalogProfile
{
    QString id;
    CatalogLabels labels;
    bool lowercaseRootMinor = false;
    QList<CatalogNoteInput> noteInputs;
    QStringList pickerNoteIds;
    QList<CatalogNoteDisplay> noteDisplays;
    // First display text per style id, then note id.
    QHash<QString, QHash<QString, QString>> displayByStyle;
};

// A display style or a chord group: both are an ordered, labelled entry.
struct CatalogOrderedEntry
{
    QString id;
    CatalogLabels labels;
    int order = 0;
};

struct CatalogModifierDisplay
{
    QString styleId;
    QString text;
};

struct CatalogModifier
{
    QString id;
    CatalogLabels labels;
    QString storageToken;
    QStringList inputAliases;
    QString operation;
    int degree = 0;
    int semitones = 0;
    int order = 0;
    QStringList conflictsWith;
    QList<CatalogModifierDisplay> displayTokens;
    // First display token per style id.
    QHash<QString, QString> displayByStyle;
    // Storage token, then the input aliases in ASCII accidentals, duplicates dropped.
    QStringList spellings;
};

struct CatalogFormAlias
{
    QString text;
    bool preserveSpelling = false;
    QStringList profileIds;
};

struct CatalogFormDisplay
{
    QString profileId;
    QString styleId;
    QString text;
};

struct CatalogFormulaTone
{
    int degree = 0;
    int semitones = 0;
};

struct CatalogFormula
{
    QList<CatalogFormulaTone> tones;
    QList<int> requiredDegrees;
};

struct CatalogBuilderHint
{
    bool visible = false;
    int order = 0;
    QStringList suggestedModifierIds;
};

struct CatalogInterpretation
{
    QString formId;
    QStringList modifierIds;
};

struct CatalogForm
{
    QString id;
    CatalogLabels labels;
    QString groupId;
    QString storageSuffix;
    bool allowSlashBass = false;
    std::optional<QString> minorVariantFormId;
    QList<CatalogFormAlias> inputAliases;
    QList<CatalogFormDisplay> displaySuffixes;
    QStringList allowedModifierIds;
    QList<QStringList> forbiddenModifierSets;
    CatalogBuilderHint builder;
    std::optional<CatalogFormula> formula;
    QList<CatalogInterpretation> interpretations;
    // First display suffix per profile id, then style id.
    QHash<QString, QHash<QString, QString>> displayByProfile;
};

struct CatalogSectionTag
{
    QString id;
    CatalogLabels labels;
    QStringList names;
    QStringList aliases;
    bool numbering = false;
    int order = 0;
};

struct CatalogSpecialToken
{
    QString id;
    CatalogLabels labels;
    QString kind;
    QString text;
};

struct CatalogProfileMapping
{
    QString profileId;
    QString formId;
};

struct CatalogAmbiguousAlias
{
    QString text;
    QStringList candidateFormIds;
    QList<CatalogProfileMapping> profileMappings;
};

} // namespace melodeck
