#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>
#include <variant>

namespace melodeck {

// A multipart form body: text fields and files, sent in the order they were added.
class MultipartForm
{
public:
    struct File
    {
        QString field;
        QString fileName;
        QString contentType;
        QByteArray data;
        // When set, the part is read from this file as it is sent, and `data` is unused.
        std::optional<QString> path = std::nullopt;
    };
    // A file part streamed from disk.
    struct FileOnDisk
    {
        QString field;
        QString fileName;
        QString contentType;
        QString path;
    };
    using Field = QPair<QString, QString>;
    using Part = std::variant<Field, File>;

    void addField(const QString &name, const QString &value) { m_parts.append(Field{name, value}); }
    void addFile(File file) { m_parts.append(std::move(file)); }
    void addFileFromPath(FileOnDisk file)
    {
        m_parts.append(File{std::move(file.field),
                            std::move(file.fileName),
                            std::move(file.contentType),
                            {},
                            std::move(file.path)});
    }

    // Every field and file in the order added.
    const QList<Part> &parts() const { return m_parts; }
    QList<Field> fields() const
    {
        QList<Field> fields;
        for (const Part &part : m_parts) {
            if (const auto *field = std::get_if<Field>(&part))
                fields.append(*field);
        }
        return fields;
    }
    QList<File> files() const
    {
        QList<File> files;
        for (const Part &part : m_parts) {
            if (const auto *file = std::get_if<File>(&part))
                files.append(*file);
        }
        return files;
    }
    // The first text field of that name.
    std::optional<QString> field(const QString &name) const
    {
        for (const Part &part : m_parts) {
            const auto *field = std::get_if<Field>(&part);
            if (field && field->first == name)
                return field->second;
        }
        return std::nullopt;
    }

private:
    QList<Part> m_parts;
};

} // namespace melodeck
