#pragma once
#include <functional>

class QDialog;

// Runs a dialog modally and answers its result. The program runs the dialog's
// own event loop; tests put a function in its place that works the dialog's
// controls and answers, so that no modal loop waits for a person.
int ExecutaModal(QDialog& dialog);

using ExecutorModal = std::function<int(QDialog&)>;

// Replaces the way dialogs are run (an empty function restores the dialog's
// own loop) and answers the one in place before.
ExecutorModal SetExecutorModal(ExecutorModal executor);
