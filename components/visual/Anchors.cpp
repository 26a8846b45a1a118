/*
 * Treats each axis alone as a start and a length, and changes them by how much the parent has
 * grown since the origin was recorded.
 */
#include "components/visual/Anchors.h"

namespace {

struct Span {
  int start, length;
};

Span anchoredSpan(Span span, int grown, bool lead, bool trail) {
  if (lead && trail) return {span.start, span.length + grown};
  if (trail) return {span.start + grown, span.length};
  if (lead) return span;
  // Half the growth goes before the child: 101 more pixels move it by 50, 101 fewer by -50, as the
  // division cuts towards zero.
  return {span.start + grown / 2, span.length};
}

}  // namespace

QRect anchoredGeometry(const AnchorOrigin& origin, QSize parent) {
  const QRect& g = origin.geometry;
  const Span x = anchoredSpan({g.x(), g.width()}, parent.width() - origin.parent.width(),
                              anchoredTo(origin.anchors, akLeft), anchoredTo(origin.anchors, akRight));
  const Span y = anchoredSpan({g.y(), g.height()}, parent.height() - origin.parent.height(),
                              anchoredTo(origin.anchors, akTop), anchoredTo(origin.anchors, akBottom));
  return {x.start, y.start, x.length, y.length};
}
