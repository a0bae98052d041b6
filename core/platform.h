#pragma once
#include <string>
#include <utility>

// The seams through which the logic and the windows reach the platform. The Qt layer installs the real
// implementations at start; tests install recording fakes.

enum class MessageIcon { None, Critical };
enum class MessageButtons { OK, YesNo, YesNoCancel };
enum class MessageAnswer { OK, Yes, No, Cancel };

// A modal message box; returns the button the user pressed.
class Messages {
public:
    virtual ~Messages() = default;
    virtual MessageAnswer Show(const std::string& text, const std::string& title, MessageIcon icon,
                               MessageButtons buttons) = 0;
};

struct LocalDateTime {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    int hour = 0;  // 0..23
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalDateTime Now() = 0;
};

// Lets pending user-interface events run, then returns.
class Yielder {
public:
    virtual ~Yielder() = default;
    virtual void Yield() = 0;
};

class ApplicationFacts {
public:
    virtual ~ApplicationFacts() = default;
    virtual std::string ApplicationPath() = 0; // folder of the executable, UTF-8, no trailing separator
    virtual int MajorVersion() = 0;
    virtual int MinorVersion() = 0;
    virtual int Revision() = 0;
    // Whether the data folder beside the executable can take the files the program writes. The program
    // run from its build folder or a per-user install can; the answer below is theirs.
    virtual bool DataFolderWritable() { return true; }
    // The user's own folder for this program's files (created on first use), UTF-8, no trailing separator.
    virtual std::string UserDataPath() { return ApplicationPath() + "/data"; }
};

struct Platform {
    Messages* messages = nullptr;
    Clock* clock = nullptr;
    Yielder* yielder = nullptr;
    ApplicationFacts* facts = nullptr;
};

// The seams in force. Starts with the plain implementations below (no messages); the Qt layer and the
// tests replace what they need.
Platform& ThePlatform();

// The application's title, shown by message boxes that carry no title of their own.
inline constexpr const char* kApplicationTitle = "The Vivode Raruvazudu";

// Shows a message box with the application title.
MessageAnswer ShowMessage(const std::string& text, MessageIcon icon, MessageButtons buttons = MessageButtons::OK);

// A timer period as the platform honours it: a period below 10 ms is raised to 10 ms.
inline int EffectiveTimerInterval(int requestedMilliseconds)
{
    return requestedMilliseconds < 10 ? 10 : requestedMilliseconds;
}

// Platform-free implementations, used by command-line tools and as defaults.
class SystemClock final : public Clock {
public:
    LocalDateTime Now() override;
};

class NoYield final : public Yielder {
public:
    void Yield() override {}
};

class FixedApplicationFacts final : public ApplicationFacts {
public:
    // With a user's folder given and the data folder read-only, the facts are a system install's.
    FixedApplicationFacts(std::string path, int major, int minor, int revision, std::string userDataPath = {},
                          bool dataFolderWritable = true)
        : path_(std::move(path)), major_(major), minor_(minor), revision_(revision),
          userDataPath_(std::move(userDataPath)), dataFolderWritable_(dataFolderWritable)
    {
    }
    std::string ApplicationPath() override { return path_; }
    int MajorVersion() override { return major_; }
    int MinorVersion() override { return minor_; }
    int Revision() override { return revision_; }
    bool DataFolderWritable() override { return dataFolderWritable_; }
    std::string UserDataPath() override { return userDataPath_.empty() ? path_ + "/data" : userDataPath_; }

private:
    std::string path_;
    int major_, minor_, revision_;
    std::string userDataPath_;
    bool dataFolderWritable_ = true;
};
