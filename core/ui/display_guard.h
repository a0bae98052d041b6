#pragma once

// Held while the QApplication is made: when the platform plugin cannot open its display, the program prints
// NoDisplayLine on stderr and ends with exit code 1, instead of Qt's abort. The messages Qt logs meanwhile are
// held back and passed on when the application was made.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
