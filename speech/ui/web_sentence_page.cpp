/*
 * Reads a book section's text out of the web page and lights its sentences, through calls into the
 * read-aloud script. Each try's callback reaches answer only while this object lives and its
 * generation is unchanged. answer then either starts the single-shot timer for another try or
 * hands the parsed text to the stored callback, which it empties first.
 */
#include "speech/ui/web_sentence_page.h"

#include <QVariant>
#include <QWebEnginePage>
#include <algorithm>
#include <utility>

#include "speech/ui/page_script.h"

namespace {

// The page is asked again every 50 ms while it loads or shows another section, for 15 seconds at most.
constexpr int kRetryMs = 50;
constexpr int kTries = 300;

// Each item of "blocks" must be a [text, piece starts] pair, and one item of another size makes
// the whole answer nullopt. An empty "blocks" list still gives a section with no blocks, and a
// "start" that is not a pair keeps the default place.
std::optional<SectionText> SectionTextOf(const QVariantMap& answer)
{
    SectionText text;
    for (const QVariant& item : answer.value(QStringLiteral("blocks")).toList()) {
        const QVariantList pair = item.toList();
        if (pair.size() != 2) {
            return std::nullopt;
        }
        TextBlock block;
        block.text = pair[0].toString().toStdU16String();
        for (const QVariant& start : pair[1].toList()) {
            // std::max keeps a negative number from wrapping in the cast to size_t: -1 is kept as
            // 0 instead of becoming the largest size_t.
            block.pieceStarts.push_back(static_cast<std::size_t>(std::max(0, start.toInt())));
        }
        text.blocks.push_back(std::move(block));
    }
    const QVariantList start = answer.value(QStringLiteral("start")).toList();
    if (start.size() == 2) {
        text.start = {static_cast<std::size_t>(std::max(0, start[0].toInt())),
                      static_cast<std::size_t>(std::max(0, start[1].toInt()))};
    }
    return text;
}

} // namespace

WebSentencePage::WebSentencePage(QWebEnginePage* page, QObject* parent) : SentencePage(parent), page_(page)
{
    retry_.setSingleShot(true);
    retry_.setInterval(kRetryMs);
    connect(&retry_, &QTimer::timeout, this, &WebSentencePage::tryRead);
}

void WebSentencePage::ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done)
{
    // Raising the generation makes the runs already sent drop their answers.
    ++generation_;
    section_ = section;
    from_ = from;
    done_ = std::move(done);
    tries_ = 0;
    tryRead();
}

void WebSentencePage::CancelRead()
{
    ++generation_;
    done_ = nullptr;
    retry_.stop();
}

void WebSentencePage::tryRead()
{
    if (page_.isNull() || !done_) {
        return;
    }
    ++tries_;
    // The whole script goes with every call, followed by read(section, fromTop): section 3 read
    // from the top of the view becomes read(3, true).
    const QString call = ReadAloudPageScript() +
                         QStringLiteral("\nwindow.vivodeReadAloud.read(%1, %2);")
                             .arg(section_)
                             .arg(from_ == ReadFrom::TopOfView ? QStringLiteral("true") : QStringLiteral("false"));
    // Destroying the page runs its pending callbacks: the pointer and the generation guard them.
    QPointer<WebSentencePage> self(this);
    const int generation = generation_;
    page_->runJavaScript(call, kWorld, [self, generation](const QVariant& value) {
        if (!self.isNull() && self->generation_ == generation) {
            self->answer(value);
        }
    });
}

void WebSentencePage::answer(const QVariant& value)
{
    const QVariantMap map = value.toMap();
    if (!map.contains(QStringLiteral("blocks"))) {
        // Still loading, or another section shown: the page may yet show the one asked for.
        if (tries_ < kTries) {
            retry_.start();
            return;
        }
        // done_ is emptied before the call, so a ReadSection made from inside done keeps the
        // callback it stores.
        auto done = std::exchange(done_, nullptr);
        done(std::nullopt);
        return;
    }
    auto done = std::exchange(done_, nullptr);
    done(SectionTextOf(map));
}

void WebSentencePage::Light(const Sentence& sentence)
{
    if (!page_.isNull()) {
        page_->runJavaScript(QStringLiteral("window.vivodeReadAloud && window.vivodeReadAloud.light(%1, %2, %3);")
                                 .arg(sentence.block)
                                 .arg(sentence.span.begin)
                                 .arg(sentence.span.end),
                             kWorld);
    }
}

void WebSentencePage::ClearLight()
{
    if (!page_.isNull()) {
        page_->runJavaScript(QStringLiteral("window.vivodeReadAloud && window.vivodeReadAloud.clear();"), kWorld);
    }
}
