#pragma once
#include <QPoint>
#include <QRect>

// The line between two linked radio nodes runs from the middle of the side of
// one node's box that faces the other node to the middle of the facing side
// of the other. Boxes are bounds in the parent's coordinates; halves are cut
// towards zero.

enum TAnchorKind { akLeft = 0, akTop = 1, akRight = 2, akBottom = 3 };

// The side of a box centred at a that faces b; ties go to the left and right
// sides, and a point at the centre itself faces right.
TAnchorKind FaceCuboOrigem(QPoint a, QPoint b);
// The middle of that side of the box; (0, 0) for a value that is no side.
QPoint getPonto(const QRect& bounds, int side);
QPoint boxCentre(const QRect& bounds);

struct RadioLine {
  QPoint start;  // on the previous node's side
  QPoint end;    // on the node's own side
  bool operator==(const RadioLine&) const = default;
};

RadioLine radioLine(const QRect& previous, const QRect& own);
