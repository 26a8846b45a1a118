#pragma once
#include <QFrame>
#include <QPointer>
#include <QScrollBar>
#include <QTreeWidget>

// A tree view with the usual tree properties and events, and a pair of
// skinned scroll bars in a panel of their own on the view's parent. The view
// scrolls with Qt's own scroll bars; the outer pair mirrors them, in range
// and position both ways, for a window that wants to place and show that
// panel. The panel stays hidden at its own default bounds until then.
class TvqSkinTreeView : public QTreeWidget {
  Q_OBJECT

 public:
  explicit TvqSkinTreeView(QWidget* parent = nullptr);
  ~TvqSkinTreeView() override;

  QFrame* ScrollBarPanel() const { return panel_; }
  QScrollBar* VScrollBar() const { return vertical_; }
  QScrollBar* HScrollBar() const { return horizontal_; }

 private:
  QPointer<QFrame> panel_;
  QPointer<QScrollBar> vertical_;
  QPointer<QScrollBar> horizontal_;
};
