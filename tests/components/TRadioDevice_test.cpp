/*
 * Checks nodes that are linked to a previous node by a line drawn on their common parent. The
 * geometry helpers come first: which side of a box faces another, the middle of that side, and the
 * line between two boxes. The fixture then places two nodes on a white form and reads pixels to
 * see lines appear, follow moves and vanish. The later node holds the link and the line's ends,
 * while the previous node lists those linked to it, so many tests destroy or move one end and
 * check the other.
 */
#include "components/visual/TRadioDevice.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>

#include "tests/support/Grab.h"

TEST(RadioLinks, FacingSideOfABox) {
  struct Case {
    QPoint a, b;
    TAnchorKind side;
  };
  // The horizontal side wins unless the vertical distance is larger, so (5, 5) gives right and
  // (-5, 5) gives left. Equal points count as right. Y grows downwards, which makes (3, 10) the
  // bottom.
  const Case cases[] = {
      {{0, 0}, {10, 3}, akRight}, {{0, 0}, {-10, 3}, akLeft}, {{0, 0}, {3, 10}, akBottom},
      {{0, 0}, {3, -10}, akTop},  {{0, 0}, {5, 5}, akRight},  {{0, 0}, {-5, -5}, akLeft},
      {{0, 0}, {-5, 5}, akLeft},  {{7, 7}, {7, 7}, akRight},  {{0, 0}, {0, 1}, akBottom},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FaceCuboOrigem(c.a, c.b), c.side) << c.b.x() << "," << c.b.y();
  }
}

TEST(RadioLinks, MiddleOfEachSide) {
  const QRect box(10, 20, 36, 35);
  // Halves are cut: 35 / 2 is 17, so the middle row is 20 + 17 = 37.
  EXPECT_EQ(getPonto(box, akLeft), QPoint(10, 37));
  EXPECT_EQ(getPonto(box, akTop), QPoint(28, 20));
  // The far sides use position plus size, 10 + 36 = 46, which is one more than QRect::right()
  // would give.
  EXPECT_EQ(getPonto(box, akRight), QPoint(46, 37));
  EXPECT_EQ(getPonto(box, akBottom), QPoint(28, 55));
  // Values that name no side give the point (0, 0).
  EXPECT_EQ(getPonto(box, 4), QPoint(0, 0));
  EXPECT_EQ(getPonto(box, -1), QPoint(0, 0));
}

TEST(RadioLinks, LineBetweenFacingSides) {
  struct Case {
    const char* what;
    QRect previous, own;
    QPoint start, end;
  };
  const QRect a(0, 0, 36, 36);
  // Each end picks its side on its own. With the same centre both pick the right side, so the line
  // shrinks to the single point (36, 18).
  const Case cases[] = {
      {"to the right", a, {100, 10, 36, 36}, {36, 18}, {100, 28}},
      {"below", a, {10, 100, 36, 36}, {18, 36}, {28, 100}},
      {"diagonal", a, {100, 100, 36, 36}, {36, 18}, {100, 118}},
      {"same centre", a, {0, 0, 36, 36}, {36, 18}, {36, 18}},
      {"wide image", {200, 0, 64, 32}, {0, 0, 36, 36}, {200, 16}, {36, 18}},
  };
  for (const Case& c : cases) {
    const RadioLine line = radioLine(c.previous, c.own);
    EXPECT_EQ(line.start, c.start) << c.what;
    EXPECT_EQ(line.end, c.end) << c.what;
  }
}

namespace {

// The form is white so that a black line, or its absence, can be read from one pixel. It owns both
// nodes, which lets a test delete either one early, and it is declared first because their
// initializers need it.
class RadioNet : public ::testing::Test {
 protected:
  RadioNet() {
    form.resize(300, 300);
    form.setAutoFillBackground(true);
    QPalette p = form.palette();
    p.setColor(QPalette::Window, Qt::white);
    form.setPalette(p);
    b->move(100, 10);
    form.show();
  }
  QColor formPixel(QPoint at) {
    // Pending moves and repaints must be handled before the grab.
    QCoreApplication::processEvents();
    return form.grab().toImage().pixelColor(at);
  }
  static QPoint middle(QPoint s, QPoint e) { return (s + e) / 2; }

  QWidget form;
  TRadioDevice* a = new TRadioDevice(&form);
  TRadioDevice* b = new TRadioDevice(&form);
};

}  // namespace

TEST_F(RadioNet, NewNodeIsAFramed36Square) {
  EXPECT_EQ(a->size(), QSize(36, 36));
  EXPECT_TRUE(a->ShowBorder());
  EXPECT_EQ(a->Previous(), nullptr);
  EXPECT_EQ(a->NextDevices(), nullptr);
  EXPECT_EQ(a->LineStart(), QPoint(0, 0));
  EXPECT_EQ(a->LineEnd(), QPoint(0, 0));
  const QImage image = a->grab().toImage();
  EXPECT_EQ(image.pixelColor(0, 10), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(35, 10), QColor(Qt::black));
}

TEST_F(RadioNet, LinkingDrawsTheLineOnTheParent) {
  b->setPrevious(a);
  // The centres are (18, 18) and (118, 28). The horizontal distance of 100 outweighs 10, so the
  // line runs from a's right side to b's left side, and (68, 23) is its middle.
  EXPECT_EQ(b->LineStart(), QPoint(36, 18));
  EXPECT_EQ(b->LineEnd(), QPoint(100, 28));
  EXPECT_TRUE(b->LineShown());
  ASSERT_NE(a->NextDevices(), nullptr);
  EXPECT_EQ(*a->NextDevices(), QList<TRadioDevice*>({b}));
  EXPECT_EQ(formPixel(QPoint(68, 23)), QColor(Qt::black));
  b->setPrevious(a);  // the same node again changes nothing
  EXPECT_EQ(a->NextDevices()->size(), 1);
}

TEST_F(RadioNet, NodeBelowLinksBottomToTop) {
  b->move(10, 100);
  b->setPrevious(a);
  EXPECT_EQ(b->LineStart(), QPoint(18, 36));
  EXPECT_EQ(b->LineEnd(), QPoint(28, 100));
}

TEST_F(RadioNet, MovingEitherNodeRedrawsTheLine) {
  b->setPrevious(a);
  // Taken before the move, which overwrites both ends.
  const QPoint oldMiddle = middle(b->LineStart(), b->LineEnd());
  b->move(10, 150);
  EXPECT_EQ(b->LineStart(), QPoint(18, 36));
  EXPECT_EQ(b->LineEnd(), QPoint(28, 150));
  EXPECT_EQ(formPixel(oldMiddle), QColor(Qt::white)) << "the old line is gone";
  EXPECT_EQ(formPixel(QPoint(23, 93)), QColor(Qt::black));
  // The ends stored in b change although only a moves. Now a is on the right, so the line runs
  // along y = 168 from its left side at 200 to b's right side at 10 + 36 = 46.
  a->move(200, 150);  // the previous node moving redraws the line that ends on it
  EXPECT_EQ(b->LineStart(), QPoint(200, 168));
  EXPECT_EQ(b->LineEnd(), QPoint(46, 168));
  EXPECT_EQ(formPixel(QPoint(120, 168)), QColor(Qt::black));
}

TEST_F(RadioNet, UnlinkingErasesTheLine) {
  b->setPrevious(a);
  b->setPrevious(nullptr);
  EXPECT_FALSE(b->LineShown());
  EXPECT_EQ(formPixel(QPoint(68, 23)), QColor(Qt::white));
  // Being listed in NextDevices therefore does not prove that a node still has this one as its
  // Previous.
  EXPECT_EQ(a->NextDevices()->size(), 1) << "the old previous node keeps it listed";
}

TEST_F(RadioNet, DestroyingThePreviousNodeClearsTheLink) {
  b->setPrevious(a);
  delete a;
  EXPECT_EQ(b->Previous(), nullptr);
  EXPECT_FALSE(b->LineShown());
  EXPECT_EQ(formPixel(QPoint(68, 23)), QColor(Qt::white));
}

TEST_F(RadioNet, DestroyingANextNodeLeavesTheListWhichGoesWhenEmpty) {
  auto* c = new TRadioDevice(&form);
  c->move(10, 100);
  b->setPrevious(a);
  c->setPrevious(a);
  EXPECT_EQ(a->NextDevices()->size(), 2);
  delete b;
  EXPECT_EQ(*a->NextDevices(), QList<TRadioDevice*>({c}));
  delete c;
  // The list goes back to null instead of staying empty, so callers must test the pointer before
  // reading it.
  EXPECT_EQ(a->NextDevices(), nullptr);
}

TEST_F(RadioNet, ANodeLinkedElsewhereLeavesEveryListWhenItGoes) {
  auto* c = new TRadioDevice(&form);
  c->move(10, 200);
  b->setPrevious(a);
  b->setPrevious(c);
  EXPECT_EQ(a->NextDevices()->size(), 1);
  EXPECT_EQ(c->NextDevices()->size(), 1);
  a->move(0, 5);  // repainting the old previous node leaves the new line alone
  EXPECT_EQ(b->LineStart(), radioLine(c->geometry(), b->geometry()).start);
  // Both a and c list b at this point. If b left just its current previous node, a would keep a
  // pointer to a destroyed node.
  delete b;
  EXPECT_EQ(a->NextDevices(), nullptr);
  EXPECT_EQ(c->NextDevices(), nullptr);
}

// Each node is both previous and next of the other, so the one that goes must be removed from a in
// both roles.
TEST_F(RadioNet, NodesLinkedInACircleGoAway) {
  b->setPrevious(a);
  a->setPrevious(b);
  delete b;
  EXPECT_EQ(a->Previous(), nullptr);
  EXPECT_EQ(a->NextDevices(), nullptr);
}

TEST_F(RadioNet, TheParentGoingTakesLinkedNodesWithIt) {
  auto* other = new QWidget;
  auto* x = new TRadioDevice(other);
  auto* y = new TRadioDevice(other);
  y->move(100, 0);
  y->setPrevious(x);
  other->show();
  // The children are destroyed one after the other while still linked. There is nothing to
  // compare; the test holds if the deletion completes.
  delete other;
}

TEST_F(RadioNet, WithoutAParentNoLineIsDrawn) {
  TRadioDevice lone;
  lone.setPrevious(a);
  EXPECT_FALSE(lone.LineShown());
  // The link made without a parent is kept, so the line appears with no second setPrevious.
  lone.setParent(&form);
  lone.move(200, 200);
  EXPECT_TRUE(lone.LineShown());
  lone.setParent(nullptr);
  EXPECT_FALSE(lone.LineShown());
}

TEST_F(RadioNet, BorderCanBeSwitchedOff) {
  a->setShowBorder(false);
  EXPECT_EQ(a->grab().toImage().pixelColor(0, 10), QColor(Qt::white));
}

TEST_F(RadioNet, NodeTakesItsImageControlsPictureAndSize) {
  QPixmap picture(64, 32);
  picture.fill(Qt::red);
  auto* image = new QLabel(&form);
  image->hide();
  image->setPixmap(picture);
  image->resize(64, 32);
  b->setPrevious(a);
  b->setDeviceImage(image);
  EXPECT_EQ(b->size(), QSize(64, 32));
  // The node takes the picture's height, so its left middle moves to 10 + 32 / 2 = 26.
  EXPECT_EQ(b->LineEnd(), QPoint(100, 26));
  EXPECT_EQ(b->grab().toImage().pixelColor(30, 16), QColor(Qt::red));
  image->resize(40, 20);  // a hidden image control: the node follows when it paints next
  b->grab();
  QCoreApplication::processEvents();
  EXPECT_EQ(b->size(), QSize(40, 20));
  delete image;
  EXPECT_EQ(b->DeviceImage(), nullptr);
  // Losing the image control leaves the last size in place.
  EXPECT_EQ(b->size(), QSize(40, 20));
}

TEST_F(RadioNet, ShowsResizesAndGrabs) {
  auto* c = new TRadioDevice(&form);
  c->move(180, 200);
  c->show();
  b->setPrevious(a);
  c->setPrevious(b);
  form.resize(320, 280);
  c->resize(50, 50);
  // The centres differ by 87 across and 197 down, so the line meets c's top side, at 180 + 50 / 2
  // = 205.
  EXPECT_EQ(c->LineEnd(), QPoint(205, 200));
  const QImage image = form.grab().toImage();
  EXPECT_EQ(image.size(), QSize(320, 280));
  SaveGrab(form, "TRadioDevice");
}
