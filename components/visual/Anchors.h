#pragma once
#include <QRect>
#include <QSize>
#include <initializer_list>

// A side of a control's parent, or of a box.
enum TAnchorKind { akLeft = 0, akTop = 1, akRight = 2, akBottom = 3 };

// The sides of its parent a child keeps its distance to, one bit a side.
using TAnchors = unsigned;
constexpr TAnchors anchorsOf(std::initializer_list<TAnchorKind> sides) {
  TAnchors set = 0;
  for (const TAnchorKind side : sides) set |= 1u << side;
  return set;
}
constexpr bool anchoredTo(TAnchors set, TAnchorKind side) {
  return (set >> side) & 1u;
}

// A child's bounds when it was last placed, with its parent's size then.
struct AnchorOrigin {
  QRect geometry;
  QSize parent;
  TAnchors anchors;
};

// The child's bounds in a parent of the new size: anchored on both sides of
// an axis it stretches, on one side it keeps that distance, on none it keeps
// its centre where it was relative to the middle of the parent.
QRect anchoredGeometry(const AnchorOrigin& origin, QSize parent);
