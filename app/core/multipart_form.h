#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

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
    };

    void addField(const QString &name, const QString &value) { m_fields.append({name, value}); }
    void addFile(File file) { m_files.append(std::move(file)); }

    const QList<QPair<QString, QString>> &fields() const { return m_fields; }
    const QList<File> &files() const { return m_files; }
    // The first text field of that name.
    std::optional<QString> field(const QString &name) const
    {
        for (const auto &[key, value] : m_fields) {
            if (key == name)
                return value;
        }
        return std::nullopt;
    }

private:
    QList<QPair<QString, QString>> m_fields;
    QList<File> m_files;
};

} // namespace melodeck
