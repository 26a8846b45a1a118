#pragma once
#include <QRect>
#include <QSize>

// Which sides of its parent a child keeps its distance to.
enum TAnchor : unsigned { akLeft = 1u << 0, akTop = 1u << 1, akRight = 1u << 2, akBottom = 1u << 3 };

// A child's bounds when it was last placed, with its parent's size then.
struct AnchorOrigin {
  QRect geometry;
  QSize parent;
  unsigned anchors;
};

// The child's bounds in a parent of the new size: anchored on both sides of
// an axis it stretches, on one side it keeps that distance, on none it keeps
// its centre where it was relative to the middle of the parent.
QRect anchoredGeometry(const AnchorOrigin& origin, QSize parent);
