/*
 * Recomputes the curve in each update and moves the markers along it, so they follow the four
 * nodes.
 */
#include "classic/decor/TextParticale.h"

#include "foundation/Belizer.h"

void TextParticale::CreatThreeBezierCurve(Vec3 startPoint, Vec3 endPoint, Vec3 middlePoint1,
                                          Vec3 middlePoint2) {
  allPoints = Belizer::CreatThreeBezierCurve(startPoint, endPoint, middlePoint1, middlePoint2, nultiple);
  allPoints.insert(allPoints.begin(), startPoint);
  for (int index = node().childCount(); index < nultiple; ++index) {
    Node& marker = point.copyInto(node());
    marker.setActive(true);
    marker.setPosition(allPoints[index]);
  }
}

void TextParticale::update() {
  CreatThreeBezierCurve(p1->position(), p2->position(), p3->position(), p4->position());
  // Point 0 is the start and gets no marker: with 12 steps the markers take points 1 to 12. The
  // curve therefore needs `nultiple` points besides the inserted start.
  for (int index = 0; index < nultiple; ++index) node().child(index).setPosition(allPoints[index + 1]);
}
