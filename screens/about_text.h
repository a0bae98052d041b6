#pragma once
#include <string>

// "  About The Vivode Raruvazudu": two blanks, "About", a blank, the program's title.
std::string AboutCaption(const std::string& programTitle);

// "Version 1.0.8 (Beta)".
std::string AboutVersionText(int major, int minor, int revision);
