#pragma once
class QWidget;

// Loads the program's reader window, hidden, with the windows its commands open.
QWidget* LoadReaderWindow();
