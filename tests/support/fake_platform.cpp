/*
 * Stands in for the platform during tests. The constructor saves the global platform, makes a
 * temporary folder with a data subfolder and the shipped files copied into it unless asked for
 * none, then installs pointers to its own fakes. The destructor puts the saved platform back.
 * FakeMessages records each box and answers from a queue, and CountingYielder counts calls and can
 * pump Qt events. The file helpers read and write whole files as bytes.
 */
#include "tests/support/fake_platform.h"
#include <QSettings>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "version.h"

MessageAnswer FakeMessages::Show(const std::string& text, const std::string& title, MessageIcon icon,
                                 MessageButtons buttons)
{
    shown.push_back({text, title, icon, buttons});
    if (answers.empty()) {
        // With nothing scripted, an OK-only box answers OK and any other box Cancel, so unscripted
        // questions decline.
        return buttons == MessageButtons::OK ? MessageAnswer::OK : MessageAnswer::Cancel;
    }
    // Scripted answers are used first-in, first-out, one per box shown.
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

void CountingYielder::Yield()
{
    ++count;
    if (processEvents) {
        QCoreApplication::processEvents();
    }
}

FakePlatform::FakePlatform(Data data)
    : facts_(dir_.path().toStdString(), kVersionMajor, kVersionMinor, kVersionRevision), saved_(ThePlatform())
{
    QDir(dir_.path()).mkpath(QStringLiteral("data"));
    if (data == Data::Shipped) {
        for (const char* name : {"VivodeRaruvazudu.htm", "Search.tpl"}) {
            WriteBytes(dataFolder() + name, ShippedDataFile(name));
        }
    }
    // The platform holds pointers into this object, so the object must outlive every use, which is
    // why copying is deleted.
    ThePlatform() = Platform{&messages, &clock, &yielder, &facts_};
    // The reader's settings go to this test's own folder, never to the user's.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path() + QStringLiteral("/config"));
}

FakePlatform::~FakePlatform()
{
    // Restoring here lets nested or later tests get back whatever platform was installed before.
    ThePlatform() = saved_;
}

std::string FakePlatform::applicationPath() const
{
    return dir_.path().toStdString();
}

std::string FakePlatform::dataFolder() const
{
    return applicationPath() + "/data/";
}

void FakePlatform::UseUserDataFolder()
{
    // facts_ is replaced in place, so the installed platform, which points at it, sees the
    // user-folder facts at once.
    facts_ = FixedApplicationFacts(applicationPath(), kVersionMajor, kVersionMinor, kVersionRevision,
                                   applicationPath() + "/home/.local/share/Vivode/The Vivode Raruvazudu", false);
}

std::string FakePlatform::userFolder() const
{
    return applicationPath() + "/home/.local/share/Vivode/The Vivode Raruvazudu/";
}

std::string ShippedDataFile(const std::string& name)
{
    return ReadBytes(std::string(VIVODE_SOURCE_DIR) + "/data/" + name);
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        // Failing to write a test file stops the whole test run instead of letting later checks
        // fail obscurely.
        qFatal("cannot write test file %s", path.c_str());
    }
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::string ReadBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that cannot be opened reads as empty, the same as an empty file.
        return {};
    }
    return file.readAll().toStdString();
}
