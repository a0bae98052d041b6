#pragma once
#include <QObject>
#include <functional>
#include <optional>
#include <vector>

#include "speech/sentences.h"

// The text of the section shown, as read aloud reads it: its blocks with their sentence pieces, and the place
// reading starts from.
struct SectionText {
    std::vector<TextBlock> blocks;
    TextPlace start;
};

// Where reading starts in a section: at the selection, or else the line at the top of the view; or at its start.
enum class ReadFrom { TopOfView, SectionStart };

// The page as read aloud needs it: the section's text, and the light over the sentence being spoken. The real one
// runs a script in the web view's page; the tests put a fake in its place.
class SentencePage : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Reads the section once the page shows it (a page still loading is waited for, within a time limit), and
    // answers through done: nullopt when the page did not show that section in time or gave no text. A later
    // ReadSection or CancelRead drops the answer of the one before.
    virtual void ReadSection(int section, ReadFrom from, std::function<void(std::optional<SectionText>)> done) = 0;
    virtual void CancelRead() = 0;

    // Lights one sentence of the section read last and scrolls the page to keep it in sight.
    virtual void Light(const Sentence& sentence) = 0;
    virtual void ClearLight() = 0;
};
