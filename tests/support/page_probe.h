#pragma once
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "core/ui/qt_platform.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_scheme.h"
#include "reader/ui/web_document_view.h"

// The main of a test with the real web engine: the engine's settings and the reader's page scheme go in before
// the application exists, as in the program's own main.
#define VIVODE_E2E_MAIN(TestClass)                                                                                     \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        PrepareQtApplication();                                                                                        \
        RegisterPageScheme();                                                                                          \
        QApplication app(argc, argv);                                                                                  \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }

// Runs a script in the page and waits (bounded) for its value; an invalid QVariant when none came.
inline QVariant EvaluateInPage(QWebEngineView* view, const QString& script, int timeoutMs = 5000)
{
    struct Answer {
        QVariant value;
        bool arrived = false;
    };
    auto answer = std::make_shared<Answer>();
    view->page()->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->arrived = true;
    });
    static_cast<void>(QTest::qWaitFor([&] { return answer->arrived; }, timeoutMs));
    return answer->value;
}

// Waits until the book page has shown its section and done its scrolling; returns the section it shows
// (-1000 when the page never got ready, -999 when it shows its notice instead of a section).
inline int WaitForShownSection(QWebEngineView* view, int timeoutMs = 15000)
{
    int shown = -1000;
    static_cast<void>(QTest::qWaitFor(
        [&] {
            const QVariant ready = EvaluateInPage(
                view, QStringLiteral("window.vivodeReady === true ? (window.shownSection === null ? -999 : "
                                     "window.shownSection) : -1000"));
            shown = ready.isValid() ? ready.toInt() : -1000;
            return shown != -1000;
        },
        timeoutMs));
    return shown;
}

// Shows the reader window and waits until its real view shows section 0; that view, or nullptr when the
// reader has no real view or the page never got there.
inline WebDocumentView* ShowReaderAtStart(frmMain& reader)
{
    auto* view = qobject_cast<WebDocumentView*>(reader.ie());
    reader.show();
    if (view == nullptr || !QTest::qWaitForWindowExposed(&reader)) {
        return nullptr;
    }
    return WaitForShownSection(view->engine()) == 0 ? view : nullptr;
}

// Runs what makes the view show a page or section (loaded, or shown by the page itself), and waits until the
// book page has shown its section; returns it.
template <typename Action> int LoadAndWait(QWebEngineView* engine, Action&& action)
{
    auto* host = qobject_cast<DocumentViewHost*>(engine->parentWidget());
    QSignalSpy loaded(host, &DocumentViewHost::pageShown);
    action();
    if (!loaded.wait(15000) && loaded.isEmpty()) {
        return -1000;
    }
    return WaitForShownSection(engine);
}

// Clicks the first element the selector finds, with the mouse, as a user does (the page at 100 %).
inline bool ClickInPage(QWebEngineView* engine, const QString& selector)
{
    const QVariantList box =
        EvaluateInPage(engine, QStringLiteral("(function(){var e=document.querySelector('%1');e.scrollIntoView();"
                                              "var r=e.getBoundingClientRect();"
                                              "return [r.left + r.width / 2, r.top + r.height / 2];})()")
                                   .arg(selector))
            .toList();
    QWidget* surface = engine->focusProxy();
    if (box.size() != 2 || surface == nullptr) {
        return false;
    }
    QTest::mouseClick(surface, Qt::LeftButton, {}, QPoint(box[0].toInt(), box[1].toInt()));
    return true;
}

// Chooses a node of the contents with the mouse, as a user does.
inline void ClickNode(ContentsTree* tree, int index)
{
    QTreeWidgetItem* node = tree->NodeOfIndex(index);
    QVERIFY(node);
    tree->scrollToItem(node);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(node).center());
}
