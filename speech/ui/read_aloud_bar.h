#pragma once
#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;
class QSlider;
class QStringListModel;
class QToolButton;

// What reading aloud is doing, as the bar shows it.
enum class ReadingState {
    Idle,     // not reading
    Starting, // waiting for the voice or the page
    Speaking,
    Paused,
    Turning // on to the next section
};

// The bar under the page that reads aloud: Play/Pause, Stop, the previous and next sentence, the speed and the
// voice. Space presses the button that has the focus; Esc anywhere in the bar stops and closes it.
class ReadAloudBar final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ReadAloudBar)
public:
    explicit ReadAloudBar(QWidget* parent);

    // Shows the bar with Play/Pause focused, so that Space pauses and resumes.
    void Open();
    void ShowState(ReadingState state, bool readable);
    // While starting: whether reading is to wait at its first sentence (Play/Pause was pressed meanwhile).
    void ShowHolding(bool holding);
    void ShowStatus(const QString& text);
    void ShowSpeed(int speed);
    // The voices' names in the list's order, and the one chosen (-1: none).
    void ShowVoices(const QStringList& names, int chosen);
    void ShowVoice(int chosen);
    // Opens the voice list for the user to choose from.
    void OfferVoices();

    QToolButton* cmdPlayPause() const { return cmdPlayPause_; }
    QToolButton* cmdStop() const { return cmdStop_; }
    QToolButton* cmdPrevious() const { return cmdPrevious_; }
    QToolButton* cmdNext() const { return cmdNext_; }
    QSlider* sldSpeed() const { return sldSpeed_; }
    QComboBox* cboVoice() const { return cboVoice_; }
    QLabel* lblStatus() const { return lblStatus_; }

Q_SIGNALS:
    void playPauseClicked();
    void stopClicked();
    void previousClicked();
    void nextClicked();
    void closeClicked();
    void speedChosen(int speed);
    void voiceChosen(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* button(const char* name, const QString& text, const QString& tip);
    void speedMoved();

    QToolButton* cmdPlayPause_;
    QToolButton* cmdStop_;
    QToolButton* cmdPrevious_;
    QToolButton* cmdNext_;
    QToolButton* cmdClose_;
    QSlider* sldSpeed_;
    QLabel* lblSpeed_;
    QComboBox* cboVoice_;
    QStringListModel* voices_;
    QLabel* lblStatus_;
};
