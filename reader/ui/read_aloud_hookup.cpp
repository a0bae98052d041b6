#include "reader/ui/read_aloud_hookup.h"

#include <QAction>
#include <QWebEngineView>

#include "reader/contents_table.h"
#include "reader/ui/contents_tree.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/section_text_view.h"
#include "reader/ui/text_view_sentence_page.h"
#include "reader/ui/web_document_view.h"
#include "speech/ui/read_aloud.h"
#include "speech/ui/web_sentence_page.h"

ReadAloud* AttachReadAloud(frmMain& reader, std::function<bool()> textShown)
{
    SentencePage* page = nullptr;
    if (auto* view = qobject_cast<WebDocumentView*>(reader.ie())) {
        page = new TextViewSentencePage(
            new WebSentencePage(view->engine()->page(), nullptr),
            [&reader, textShown = std::move(textShown)] { return textShown() ? reader.txtSection() : nullptr; });
    }
    auto* readAloud = new ReadAloud(reader.ie(), page);
    readAloud->SetShowNextSection([&reader](int section) {
        // The next node in the contents' order shows the next section: its index is the section's + 1.
        QTreeWidgetItem* node = reader.tvContents()->NodeOfIndex(section + 2);
        if (node == nullptr) {
            return false;
        }
        reader.tvContents_NodeClick(node); // the tree follows the page shown
        return true;
    });
    if (auto* command = reader.findChild<QAction*>(QStringLiteral("mReadAloud"))) {
        QObject::connect(readAloud, &ReadAloud::readableChanged, command, &QAction::setEnabled);
        command->setEnabled(readAloud->readable());
    }
    return readAloud;
}

void TellReadAloud(ReadAloud* readAloud, const PageShown& shown)
{
    if (readAloud == nullptr) {
        return;
    }
    // The contents may not be built yet when the first section shows: any section from 0 up counts.
    const bool bookSection = shown.kind == PageShown::Kind::Book && shown.section && *shown.section >= 0;
    readAloud->ShownPageChanged(bookSection ? shown.section : std::nullopt);
}
