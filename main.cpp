#include <QApplication>

#include "core/ui/qt_platform.h"
#include "reader/ui/frm_main.h"
#include "resources/resource_names.h"
#include "screens/frm_intro.h"

int main(int argc, char* argv[])
{
    PrepareQtApplication();
    QApplication app(argc, argv);
    InstallQtPlatform();
    QApplication::setWindowIcon(ApplicationIcon());

    auto* splash = new frmIntro(nullptr, [] { return new frmMain(); });
    splash->show();
    return QApplication::exec();
}
