/*
 * Drives the real Qt print dialogs and checks what they offer, what they answer and how the status
 * window lives. EscolheDestino blocks in a modal loop, so AnswerModal has to be called before it:
 * its timer fires inside that loop and works the dialog's own buttons. The status window does not
 * block and is looked up among the program's top-level windows by its title.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>

#include "windows/printing/PrintDialogs.h"

namespace {

// Runs `answer` on the modal dialog as soon as it is up; a dialog that is not
// answered within a few seconds is rejected, so that no test can hang on it.
void AnswerModal(std::function<void(QDialog&)> answer) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, answer, tries = 0]() mutable {
    auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    // 300 tries at 10 ms are about three seconds; after that the timer gives up without calling
    // the answer.
    if (!d && ++tries < 300) return;
    // Stopped before the answer runs, so that a turn of the event loop inside it cannot start it
    // twice. The timer is deleted later because this is its own slot.
    timer->stop();
    timer->deleteLater();
    if (!d) return;
    answer(*d);
    // Reached with the dialog still open when the answer did not close it; rejecting ends the
    // modal loop.
    if (d->isVisible()) d->reject();
  });
  timer->start();
}

QRadioButton* Destination(QDialog& d, const char* text) {
  for (auto* r : d.findChildren<QRadioButton*>()) {
    if (r->text() == QString::fromUtf8(text)) return r;
  }
  return nullptr;
}

QPushButton* Button(QDialog& d, const char* text) {
  for (auto* b : d.findChildren<QPushButton*>()) {
    if (b->text() == QString::fromUtf8(text)) return b;
  }
  return nullptr;
}

TEST(PrintSetupDialog, OffersTheThreeDestinationsPreviewFirst) {
  QtPrintDialogs dialogs;
  QString title;
  bool previewChecked = false, formatEnabledForPreview = true, formatEnabledForFile = false;
  QString format;
  AnswerModal([&](QDialog& d) {
    title = d.windowTitle();
    ASSERT_NE(Destination(d, "Visualizar"), nullptr);
    ASSERT_NE(Destination(d, "Impressora"), nullptr);
    ASSERT_NE(Destination(d, "Arquivo"), nullptr);
    previewChecked = Destination(d, "Visualizar")->isChecked();
    auto* combo = d.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    format = combo->currentText();
    formatEnabledForPreview = combo->isEnabled();
    // The format box must change at once with the choice, so it is read before and after this
    // click.
    Destination(d, "Arquivo")->click();
    formatEnabledForFile = combo->isEnabled();
    Button(d, "OK")->click();
  });
  const auto chosen = dialogs.EscolheDestino(nullptr);
  EXPECT_EQ(title, "Opções de impressão");
  EXPECT_TRUE(previewChecked);
  EXPECT_EQ(format, "Adobe Acrobat (PDF)");
  EXPECT_FALSE(formatEnabledForPreview);
  EXPECT_TRUE(formatEnabledForFile);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(*chosen, DestinoImpressao::Arquivo);
}

TEST(PrintSetupDialog, CancelChoosesNothing) {
  QtPrintDialogs dialogs;
  AnswerModal([](QDialog& d) {
    // A destination is picked first, so the empty result shows that Cancel discards it.
    Destination(d, "Impressora")->click();
    Button(d, "Cancelar")->click();
  });
  EXPECT_FALSE(dialogs.EscolheDestino(nullptr).has_value());
}

TEST(PrintStatusWindow, ShowsEachPageAndGoesAtTheEnd) {
  QtPrintDialogs dialogs;
  const auto statusWindows = [] {
    QList<QWidget*> found;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() == "Status do relatório") found << w;
    }
    return found;
  };
  dialogs.Status(TextoStatus("Imprimindo página %p", 1));
  dialogs.Status(TextoStatus("Imprimindo página %p", 2));
  const auto open = statusWindows();
  // Two status calls must share one window, with the second text in place of the first.
  ASSERT_EQ(open.size(), 1);
  EXPECT_TRUE(open[0]->isVisible());
  EXPECT_EQ(open[0]->findChild<QLabel*>()->text(), "Imprimindo página 2");
  dialogs.FimStatus();
  EXPECT_TRUE(statusWindows().isEmpty());
  dialogs.FimStatus();  // twice is harmless
}

TEST(PrintStatusWindow, PageNumberTakesThePlaceOfItsMark) {
  EXPECT_EQ(TextoStatus("Gerando página %p", 12), "Gerando página 12");
  EXPECT_EQ(TextoStatus("sem marca", 3), "sem marca");
}

}  // namespace
