#pragma once
#include <QChar>
#include <QString>
#include <array>

// The state machine of the condition row, apart from any window.

// The conditions, by the position of their item in the condition menu.
inline constexpr std::array<const char*, 6> kRelConditions{"[ ]", "[x]", ">", "<", "=", "err"};

struct RelRowState {
  bool checked = false;
  QString condition;  // the condition button's caption
  bool conditionEnabled = false;
  bool minEnabled = false;
  bool labelEnabled = false;
  bool maxEnabled = false;
  QString minText;
  QString maxText;

  bool operator==(const RelRowState&) const = default;
};

// Checking enables the row with the condition "[ ]"; unchecking empties and
// disables it.
RelRowState checkRelRow(RelRowState state, bool checked);

// The condition trimmed of blanks; a non-empty one enables the edits it
// needs ("err" none, ">", "<" and "=" the minimum, "[ ]" and "[x]" both);
// a disabled maximum loses its text.
RelRowState setRelCondition(RelRowState state, const QString& value);

// The condition a menu item names: its caption's first three characters,
// trimmed.
QString relConditionOfItem(const QString& caption);

// Which of the six menu items is marked for the condition.
std::array<bool, 6> relConditionMarks(const QString& condition);

// A typed "," or "." becomes the decimal separator; other keys pass.
QChar relValueKey(QChar typed, QChar decimalPoint);

// Where the row's children go in a row of width x height.
struct RelRowLayout {
  int checkTop, checkWidth;
  int buttonLeft, buttonTop;
  int labelLeft, labelTop;
  int minLeft, maxLeft, editTop;
};

RelRowLayout layoutRelRow(int width, int height, int checkLeft, int checkHeight, int buttonHeight,
                          int labelHeight);
