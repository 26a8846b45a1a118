/*
 * Computes the condition row's next state and its layout without touching widgets. Each transition
 * takes the state by value and returns the changed copy, which the caller has to apply.
 */
#include "components/visual/RelRow.h"

RelRowState checkRelRow(RelRowState state, bool checked) {
  state.checked = checked;
  state.condition = checked ? QStringLiteral("[ ]") : QString();
  state.conditionEnabled = state.minEnabled = state.labelEnabled = state.maxEnabled = checked;
  if (!checked) {
    state.minText.clear();
    state.maxText.clear();
  }
  return state;
}

RelRowState setRelCondition(RelRowState state, const QString& value) {
  state.condition = value.trimmed();
  // A blank value stores the empty condition but leaves the edits' enabled flags and texts as they
  // were.
  if (state.condition.isEmpty()) return state;
  const bool both = state.condition == QLatin1String("[ ]") || state.condition == QLatin1String("[x]");
  // The minimum's text is kept even when "err" disables its edit.
  state.minEnabled = state.condition != QLatin1String("err");
  state.labelEnabled = state.maxEnabled = both;
  if (!state.maxEnabled) state.maxText.clear();
  return state;
}

QString relConditionOfItem(const QString& caption) {
  return caption.left(3).trimmed();
}

std::array<bool, 6> relConditionMarks(const QString& condition) {
  std::array<bool, 6> marks{};
  // The match is exact, so an empty or unknown condition marks no item.
  for (std::size_t i = 0; i < kRelConditions.size(); ++i) marks[i] = condition == kRelConditions[i];
  return marks;
}

QChar relValueKey(QChar typed, QChar decimalPoint) {
  return typed == u',' || typed == u'.' ? decimalPoint : typed;
}

RelRowLayout layoutRelRow(int width, int height, int checkLeft, int checkHeight, int buttonHeight,
                          int labelHeight) {
  constexpr int kEditHeight = 18;
  RelRowLayout out{};
  out.checkTop = (height - checkHeight) / 2;
  // Columns are fixed distances from the right edge and the check box takes the rest: width 300
  // puts the button at 140, so checkLeft 10 leaves checkWidth 130.
  out.buttonLeft = width - 160;
  out.buttonTop = (height - buttonHeight) / 2;
  out.labelLeft = width - 80;
  out.labelTop = (height - labelHeight) / 2;
  out.minLeft = width - 120;
  out.maxLeft = width - 40;
  out.editTop = (height - kEditHeight) / 2;
  out.checkWidth = out.buttonLeft - checkLeft;
  return out;
}
