#pragma once
#include <QWidget>
#include <cstdint>
#include <functional>

class QLabel;
class QTimer;

// The splash: logo, version and a growing bar. Creating it runs its load, which loads the reader window
// hidden; the 71st tick of Timer1 shows the reader window and closes the splash.
class frmIntro final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmIntro)
public:
    // Loads the reader window without showing it.
    using ReaderLoader = std::function<QWidget*()>;

    frmIntro(QWidget* parent, ReaderLoader loadReader);

    QTimer* Timer1() const { return Timer1_; }
    QWidget* Reader() const { return reader_; }
    int16_t Steps() const { return steps_; }

    // Run by Timer1 on every period; public so that tests tick it by hand.
    void Timer1_Timer();

private:
    void Form_Load();
    void createControls();

    ReaderLoader loadReader_;
    QLabel* imgLogo_ = nullptr;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblBar_ = nullptr;
    QTimer* Timer1_ = nullptr;
    QWidget* reader_ = nullptr;
    int16_t steps_ = 0;
    bool closing_ = false;
};
