/*
 * Supplies the default scope reader, which leaves the preferences unread, logs the area key and
 * returns no scope, so an area that asks it shows everything accessible until the provider is
 * overridden.
 */
#include "features/library/songbooks_scope.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcWorkspaceScope, "melodeck.library.scope")

namespace melodeck {

const Provider<WorkspaceScopeReader> workspaceScopeReaderProvider{
    u"workspaceScopeReaderProvider"_s, [](Ref &) -> WorkspaceScopeReader {
        return [](const PreferencesStore &, const QString &areaKey) -> std::optional<qint64> {
            qCInfo(lcWorkspaceScope) << "Workspace scopes come with the organisations area;"
                                     << areaKey << "shows everything accessible";
            return std::nullopt;
        };
    }};

} // namespace melodeck
