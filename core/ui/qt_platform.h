#pragma once
#include "core/platform.h"

// Real implementations of the seams on Qt.
class QtMessages final : public Messages {
public:
    MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                       MessageButtons buttons) override;
};

class QtClock final : public Clock {
public:
    LocalDateTime Now() override;
};

// Runs every pending event once, then returns.
class QtYielder final : public Yielder {
public:
    void Yield() override;
};

class QtApplicationFacts final : public ApplicationFacts {
public:
    std::string ApplicationPath() override;
    int MajorVersion() override;
    int MinorVersion() override;
    int Revision() override;
    bool DataFolderWritable() override;
    std::string UserDataPath() override;
};

// Installs the Qt seams into ThePlatform() and makes the folder for the files the program writes. Call once a
// QApplication exists.
void InstallQtPlatform();

// Settings the web engine needs before the QApplication is created (shared GL contexts; no sandbox when
// running as root, which the engine refuses otherwise), and the names that place the user's data folder.
void PrepareQtApplication();
