#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QObject>

#include <memory>
#include <vector>

namespace melodeck::test {

using ModelTesters = std::vector<std::unique_ptr<QAbstractItemModelTester>>;

// A tester on `root` if it is an item model and on every item model among its descendants (a
// model a QML file declares is a child of its item): each checks its model's invariants on
// every change while it lives, and fails the test on a broken one.
inline ModelTesters testModelsUnder(QObject *root)
{
    ModelTesters testers;
    QList<QAbstractItemModel *> models = root->findChildren<QAbstractItemModel *>();
    if (auto *model = qobject_cast<QAbstractItemModel *>(root))
        models.prepend(model);
    for (QAbstractItemModel *model : models) {
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }
    return testers;
}

} // namespace melodeck::test
