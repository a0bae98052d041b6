#include <QApplication>
#include <optional>

#include "core/configuration.h"
#include "core/leftover_saves.h"
#include "core/ui/display_guard.h"
#include "core/ui/qt_command_line.h"
#include "core/ui/qt_platform.h"
#include "core/ui/reader_look.h"
#include "core/ui/reader_settings.h"
#include "core/ui/screen_reader.h"
#include "core/ui/single_instance.h"
#include "reader/ui/frm_main.h"
#include "reader/ui/page_scheme.h"
#include "resources/resource_names.h"
#include "screens/frm_intro.h"

int main(int argc, char* argv[])
{
    PrepareQtApplication();
    if (const auto exitCode = HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    // Before the application object: the engine reads the schemes it is given once.
    RegisterPageScheme();
    std::optional<DisplayGuard> noDisplay(std::in_place);
    QApplication app(argc, argv);
    noDisplay.reset();
    ReaderSettings::GuardSettingsFile();
    InstallQtPlatform();
    QApplication::setWindowIcon(ApplicationIcon());
    // Before the first web view: the engine reads its accessibility switch then.
    PrepareForScreenReader();
    // Every window, the splash first, in the look the user chose.
    ApplyTheme(ReaderSettings().Theme());

    // One copy per data folder: a second start brings the running copy's window to the front and ends.
    SingleInstance instance(Configuration().Bookmarks());
    if (const SingleInstance::Start start = instance.Claim(); start != SingleInstance::Start::First) {
        return start == SingleInstance::Start::AnotherRuns ? 0 : 1;
    }
    // The folder is ours now: saves that a killed copy left halfway are nobody's.
    RemoveLeftOverSaves(Configuration());

    auto* splash = new frmIntro(nullptr, [] { return new frmMain(); });
    instance.setWindowsToShow({splash->Reader(), splash});
    splash->show();
    return QApplication::exec();
}
