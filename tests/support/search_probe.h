#pragma once
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include "reader/ui/frm_main.h"
#include "search/ui/frm_search.h"

// Searches as a user does: the search window shown, the word typed, Search clicked. True once the reader's view
// has loaded the results page, within timeoutMs.
inline bool SearchAsAUser(frmMain& reader, QWebEngineView* engine, const QString& keyword, int timeoutMs)
{
    QPointer<frmSearch> search = new frmSearch(reader, &reader);
    search->show();
    if (!QTest::qWaitForWindowExposed(search)) {
        return false;
    }
    search->txtSearch()->setText(keyword);
    QSignalSpy loads(engine, &QWebEngineView::loadFinished);
    search->cmdSearch()->click();
    return QTest::qWaitFor([&] { return !loads.isEmpty() && engine->url().fileName() == QStringLiteral("Search.htm"); },
                           timeoutMs);
}
