/*
 * Checks that a tree view comes with a separate panel holding a vertical and a horizontal scroll
 * bar, and that the outer vertical bar stays in step with the view's own. Two tests look at
 * parentage and lifetime without showing anything. The third fills and shows a tree first, because
 * its scroll range depends on a real layout.
 */
#include "components/visual/TvqSkinTreeView.h"

#include <gtest/gtest.h>

#include <QFrame>
#include <QPointer>
#include <QScrollBar>
#include <QTest>

#include "tests/support/Grab.h"

TEST(SkinTreeView, ItsScrollBarPanelLivesOnTheFormAsLongAsTheView) {
  QWidget form;
  // The tree view is itself a QFrame, so it is counted here along with its panel.
  const auto panelsBefore = form.findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size();
  auto* view = new TvqSkinTreeView(&form);
  QFrame* panel = view->ScrollBarPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->parentWidget(), &form);
  EXPECT_EQ(form.findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size(), panelsBefore + 2);  // view and panel
  EXPECT_EQ(view->VScrollBar()->parentWidget(), panel);
  EXPECT_EQ(view->HScrollBar()->parentWidget(), panel);
  EXPECT_EQ(view->VScrollBar()->orientation(), Qt::Vertical);
  EXPECT_EQ(view->HScrollBar()->orientation(), Qt::Horizontal);
  // QPointer turns null when its object dies, so nothing freed is read after the delete.
  QPointer<QFrame> gone = panel;
  QPointer<QScrollBar> bar = view->VScrollBar();
  delete view;
  EXPECT_TRUE(gone.isNull());
  EXPECT_TRUE(bar.isNull());
  EXPECT_EQ(form.findChildren<QFrame*>(Qt::FindDirectChildrenOnly).size(), panelsBefore);
}

TEST(SkinTreeView, WithoutAParentThePanelHasNone) {
  TvqSkinTreeView view;
  EXPECT_EQ(view.ScrollBarPanel()->parentWidget(), nullptr);
  EXPECT_FALSE(view.ScrollBarPanel()->isVisible());
}

TEST(SkinTreeView, OuterBarsMirrorTheViewsScrolling) {
  QWidget form;
  form.resize(300, 200);
  auto* view = new TvqSkinTreeView(&form);
  view->setGeometry(0, 0, 200, 120);
  view->setHeaderLabel("Controladores");
  for (int i = 0; i < 60; ++i) {
    auto* item = new QTreeWidgetItem(view, {QString("Câmara %1").arg(i)});
    new QTreeWidgetItem(item, {"Sonda"});
  }
  view->expandAll();
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  QScrollBar* own = view->verticalScrollBar();
  ASSERT_GT(own->maximum(), 0);
  EXPECT_EQ(view->VScrollBar()->maximum(), own->maximum());
  own->setValue(10);
  EXPECT_EQ(view->VScrollBar()->value(), 10);
  // Now the other direction: the outer bar drives the view.
  view->VScrollBar()->setValue(25);
  EXPECT_EQ(own->value(), 25);
  view->resize(260, 180);
  // Lets layout work queued by the resize finish before the ranges are compared.
  QCoreApplication::processEvents();
  EXPECT_EQ(view->VScrollBar()->maximum(), own->maximum());
  SaveGrab(*view, "TvqSkinTreeView");
}
