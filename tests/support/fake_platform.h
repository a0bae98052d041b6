#pragma once
#include <QTemporaryDir>
#include <deque>
#include <string>
#include <vector>

#include "core/platform.h"

struct ShownMessage {
    std::string text;
    std::string title;
    MessageIcon icon;
    MessageButtons buttons;
};

// Records every message box and answers from a script (OK, or the next scripted answer).
class FakeMessages final : public Messages {
public:
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
    std::vector<ShownMessage> shown;
    std::deque<MessageAnswer> answers;
};

class FakeClock final : public Clock {
public:
    LocalDateTime Now() override { return now; }
    LocalDateTime now{2026, 12, 6, 8, 5, 0};
};

class CountingYielder final : public Yielder {
public:
    void Yield() override;
    int count = 0;
    bool processEvents = false; // also run Qt's pending events, as the real one does
};

// Installs the fakes for the life of the object, with a fresh data folder holding copies of the shipped
// files (the book page and the results template) unless told otherwise.
class FakePlatform {
public:
    enum class Data { Shipped, Empty };
    explicit FakePlatform(Data data = Data::Shipped);
    ~FakePlatform();
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    std::string applicationPath() const;
    std::string dataFolder() const; // ends in "/"
    // As a system install runs: the data folder beside the program read-only, the results page and the
    // bookmark store in the user's folder (userFolder(), not made yet).
    void UseUserDataFolder();
    std::string userFolder() const; // ends in "/"

    FakeMessages messages;
    FakeClock clock;
    CountingYielder yielder;

private:
    QTemporaryDir dir_;
    FixedApplicationFacts facts_;
    Platform saved_;
};

// The shipped data file from the source tree, as bytes.
std::string ShippedDataFile(const std::string& name);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
