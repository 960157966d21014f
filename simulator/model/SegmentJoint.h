#pragma once
// Whether a child's segment starts inside its parent's. The half of a joint
// sphere that lies inside its own cylinder can be seen only through the
// cylinder's open base, so the drawing may leave it out when that base is
// hidden inside the parent's cylinder and sphere.

// The parent's side of the joint, in the parent's frame: a cylinder of Radius
// reaching down from the top by Length, a sphere of Radius at the top, and the
// children's start Shift below the top (0.075 times the growth factor of the
// shift). After a leaf or a flower the children start in a frame that the
// organ has turned, moved by Offset along the turned y axis.
struct ParentJoint {
  double Radius = 0;  // 0: no segment
  double Length = 0;
  double Shift = 0;
  bool Turned = false;  // a leaf or flower orientation is in force
  double Offset = 0;    // the leaf offset (0 after a flower)
};

// True when the ball of the child's radius around the child's base lies
// inside the parent's cylinder and sphere as tessellated with 32 slices and
// 16 x 16, whatever the child's turn, so that the child's base cannot be seen
// from outside the parent.
bool ChildBaseHidden(const ParentJoint& parent, double childRadius);
