#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace melodeck::standin {

// One unit of a new import job: a file, an archive entry, the photos or the pasted text.
struct ImportSource
{
    // The service's source kind: "paste", "chordpro_file", "image_batch", ...
    QString sourceKind;
    std::optional<QString> fileName;
    QByteArray bytes;
    // The photos of an image item, each with its content type.
    QList<QPair<QByteArray, QByteArray>> images;
};

// An archive entry that is not imported, and why.
struct SkippedEntry
{
    QString fileName;
    QString reason;
    QString reasonCode;
};

// The source kind of a file's extension; none for a file the service does not import.
std::optional<QString> importSourceKindOfFile(const QString &fileName);
// The extensions the service imports from files and archives, for its refusals.
QString importableExtensions();

} // namespace melodeck::standin
