#pragma once
#include <string>

// "1.0.8 (Beta)": major.minor.revision in plain decimal, then " (Beta)".
std::string VersionText(int major, int minor, int revision);

// The running program's version text, from ThePlatform().facts.
std::string ProgramVersionText();
