#pragma once
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <memory>

#include "speech/ui/read_aloud.h"
#include "speech/ui/web_sentence_page.h"
#include "tests/support/page_probe.h"

// Runs a script in read aloud's own world of the page and waits (bounded) for its value.
inline QVariant EvaluateInReadAloudWorld(QWebEngineView* view, const QString& script, int timeoutMs = 5000)
{
    struct Answer {
        QVariant value;
        bool arrived = false;
    };
    auto answer = std::make_shared<Answer>();
    view->page()->runJavaScript(script, WebSentencePage::kWorld, [answer](const QVariant& value) {
        answer->value = value;
        answer->arrived = true;
    });
    static_cast<void>(QTest::qWaitFor([&] { return answer->arrived; }, timeoutMs));
    return answer->value;
}

// The text lit now, as the page's range holds it (line ends and all), or an empty string.
inline QString LitText(QWebEngineView* view)
{
    return EvaluateInReadAloudWorld(view,
                                    QStringLiteral("window.vivodeReadAloud ? window.vivodeReadAloud.litText() : null"))
        .toString();
}

// Selects the text the script's range covers (a Range expression in the page's own world).
inline bool SelectInPage(QWebEngineView* view, const QString& rangeExpression)
{
    return EvaluateInPage(view, QStringLiteral("(function(){var r=%1;var s=window.getSelection();s.removeAllRanges();"
                                               "s.addRange(r);return s.toString();})()")
                                    .arg(rangeExpression))
        .isValid();
}

// The light's boxes in the view's coordinates: [left, top, right, bottom] each.
inline QVariantList LightBoxes(QWebEngineView* view)
{
    return EvaluateInPage(view, QStringLiteral("(function(){var l=document.getElementById('vivodeReadAloudLight');"
                                               "if(!l){return null;}return Array.prototype.map.call("
                                               "l.querySelectorAll('div'),function(b){var r=b.getBoundingClientRect();"
                                               "return [r.left,r.top,r.right,r.bottom];});})()"))
        .toList();
}
