#pragma once

class QWidget;

// Keeps the reader window's command keys (Ctrl+..., F1...F35) out of a tool window that it owns: Qt hands a
// tool window's unused keys to its owner's shortcuts, so Ctrl+P typed in the bookmark window would print.
// The window's own access keys (Alt+letter) work as before.
void KeepOwnerShortcutsOut(QWidget* window);
