#include <QApplication>

#include "core/ui/qt_command_line.h"
#include "core/ui/qt_platform.h"
#include "reader/app/load_reader.h"
#include "resources/resource_names.h"
#include "screens/frm_intro.h"

int main(int argc, char* argv[])
{
    PrepareQtApplication();
    if (const auto exitCode = HandleCommandLine(argc, argv)) {
        return *exitCode;
    }
    QApplication app(argc, argv);
    InstallQtPlatform();
    QApplication::setWindowIcon(ApplicationIcon());

    auto* splash = new frmIntro(nullptr, &LoadReaderWindow);
    splash->show();
    return QApplication::exec();
}
