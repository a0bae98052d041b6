#pragma once
#include <QPointer>
#include <QTimer>

#include "speech/ui/sentence_page.h"

class QVariant;
class QWebEnginePage;

// The book page in the web engine, read and lit through the script of page_script.h.
class WebSentencePage final : public SentencePage {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WebSentencePage)
public:
    // The script's world: apart from the page's own script.
    static constexpr quint32 kWorld = 1; // QWebEngineScript::ApplicationWorld

    WebSentencePage(QWebEnginePage* page, QObject* parent);

    void ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done) override;
    void CancelRead() override;
    void Light(const Sentence& sentence) override;
    void ClearLight() override;

private:
    void tryRead();
    void answer(const QVariant& value);

    QPointer<QWebEnginePage> page_;
    QTimer retry_;
    int section_ = 0;
    ReadFrom from_ = ReadFrom::TopOfView;
    std::function<void(std::optional<SectionText>)> done_;
    int tries_ = 0;
    int generation_ = 0; // answers of an earlier read are dropped
};
