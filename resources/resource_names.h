#pragma once
#include <QIcon>
#include <QString>

// Where the embedded pictures and the chapter-title list live.
QString ChapterTitlesResource();           // resource 101
QString LogoResource();                    // 400 x 227 baseline JPEG
QString TreePictureResource(int image);    // 1..4, 15 x 18
QString ToolbarPictureResource(int image); // 1..5, 24 x 22
QIcon ApplicationIcon();
