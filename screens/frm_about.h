#pragma once
#include <QWidget>

class QLabel;

// The about box: the logo with the program's title and version. A tool window owned by the reader window;
// closing it unloads it.
class frmAbout final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmAbout)
public:
    explicit frmAbout(QWidget* owner);

private:
    void Form_Load();
    void createControls();

    QLabel* lblVersion_ = nullptr;
};
