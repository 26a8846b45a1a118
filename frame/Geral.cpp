/*
 * Gathers small helpers used across the program: the application title, version values, byte
 * order, printf-style texts and the scaling of controls. The title is kept as a property of the
 * application object, so it can be set only once that object exists. Scaling turns its two numbers
 * into a ratio first, then applies it to each widget according to the first matching row of a
 * table.
 */
#include "frame/Geral.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QVariant>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>
#include <array>
#include <cstdarg>

#include "platform/VersionInfo.h"

namespace {
constexpr const char* kPropriedadeTitulo = "Title";
}  // namespace

QString TituloAplicacao() {
  // A title set to the empty text still counts as set; only a missing property or application
  // object falls back to the application's name.
  const QVariant titulo =
      QCoreApplication::instance() ? QCoreApplication::instance()->property(kPropriedadeTitulo) : QVariant();
  return titulo.isValid() ? titulo.toString() : QCoreApplication::applicationName();
}

void SetTituloAplicacao(const QString& titulo) {
  if (QCoreApplication::instance()) QCoreApplication::instance()->setProperty(kPropriedadeTitulo, titulo);
}

QString LeInfoVersao(const QString& name) {
  return platform::programVersionValue(name);
}

std::uint16_t MontaWord(int high, std::uint8_t low) {
  // Unsigned arithmetic keeps this defined for a negative high as well. With high 0x112 and low
  // 0x34, 0x11200 is cut to 0x1200 and the result is 0x1234.
  return static_cast<std::uint16_t>(((static_cast<unsigned>(high) * 256u) % 65536u) + low);
}

std::uint8_t* InverteBytes(std::uint8_t* destination, const std::uint8_t* source, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) destination[n - 1 - i] = source[i];
  return destination;
}

QString detail::formatPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  // The format alone decides how the arguments are read, so a translated text must keep the
  // placeholders' types and order.
  const QString text = QString::vasprintf(format, args);
  va_end(args);
  return text;
}

namespace {

struct Ratio {
  int num;
  int den;
  int operator()(int value) const { return MulDiv(value, num, den); }
};

constexpr int kDesignWidth = 794;

Ratio screenRatio(int num, int den) {
  // On a work area 1588 wide the ratio is 1588 / 794, so a 10-point font becomes 20. Without a
  // screen it is 794 / 794 and sizes stay unchanged.
  if (num != -1 || den != -1) return {num, den};
  const QScreen* screen = QGuiApplication::primaryScreen();
  return {screen ? screen->availableGeometry().width() : kDesignWidth, kDesignWidth};
}

void scaleFont(QWidget& widget, Ratio ratio) {
  QFont font = widget.font();
  // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
  if (font.pointSize() > 0) {
    font.setPointSize(ratio(font.pointSize()));
  } else {
    font.setPixelSize(ratio(font.pixelSize()));
  }
  widget.setFont(font);
}

void scaleHeight(QWidget& widget, Ratio ratio) {
  widget.resize(widget.width(), ratio(widget.height()));
}

enum Scaled : unsigned { kFont = 1u << 0, kHeight = 1u << 1 };

// The first row whose class the widget is or derives from applies.
struct ScalingRow {
  const char* className;
  unsigned scaled;
};

constexpr std::array kScalingRows{
    ScalingRow{"QComboBox", kFont | kHeight},
    ScalingRow{"QAbstractButton", kFont},
    ScalingRow{"QLineEdit", kFont},
    ScalingRow{"QTextEdit", kFont},
    ScalingRow{"QPlainTextEdit", kFont},
    ScalingRow{"QAbstractSpinBox", kFont},
    ScalingRow{"QStatusBar", kHeight},
    ScalingRow{"QTableView", 0u},  // grids are scaled on their own
    ScalingRow{"QListView", kFont},
    ScalingRow{"QGroupBox", kFont},
    ScalingRow{"QLabel", kFont},
    ScalingRow{"QMenuBar", kFont},
};

void scaleWidget(QWidget& widget, Ratio ratio) {
  for (const ScalingRow& row : kScalingRows) {
    if (!widget.inherits(row.className)) continue;
    if (row.scaled & kFont) scaleFont(widget, ratio);
    if (row.scaled & kHeight) scaleHeight(widget, ratio);
    return;
  }
}

}  // namespace

void AjustaDpiControles(QObject* owner, int num, int den) {
  const Ratio ratio = screenRatio(num, den);
  const QList<QWidget*> widgets = owner->findChildren<QWidget*>();
  // Going backwards reaches children before their parents. Otherwise a child could inherit a font
  // already scaled from 10 to 20 and scale it again to 40.
  for (auto it = widgets.crbegin(); it != widgets.crend(); ++it) scaleWidget(**it, ratio);
}

void AjustaDpiGradeTexto(QTableView* grid, int num, int den) {
  const Ratio ratio = screenRatio(num, den);
  QHeaderView* rows = grid->verticalHeader();
  rows->setDefaultSectionSize(ratio(rows->defaultSectionSize()));
  // Without a model there are no columns to scale, and only the row height changes.
  const int columns = grid->model() ? grid->model()->columnCount() : 0;
  for (int column = 0; column < columns; ++column) {
    grid->setColumnWidth(column, ratio(grid->columnWidth(column)));
  }
}
