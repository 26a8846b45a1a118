#include "windows/ExecucaoModal.h"

#include <QDialog>

#include <utility>

namespace {

ExecutorModal& Executor() {
  static ExecutorModal executor;
  return executor;
}

}  // namespace

int ExecutaModal(QDialog& dialog) {
  // A copy: the function may replace the executor while a dialog runs.
  const ExecutorModal executor = Executor();
  return executor ? executor(dialog) : dialog.exec();
}

ExecutorModal SetExecutorModal(ExecutorModal executor) {
  return std::exchange(Executor(), std::move(executor));
}
