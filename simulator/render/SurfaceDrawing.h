#pragma once
// The leaf and flower surfaces of the plant, drawn at the current model-view
// matrix, which each leaves as it found it (one entry of OpenGL's stack is
// used meanwhile). sx, sy and sz scale the shape's x, y and z coordinates.
//
// Each surface is drawn twice, once in each winding, so that with back-face
// culling the front colour shows from one side and the back colour from the
// other. Both set the front faces' specular colour (0.7, 0.7, 0.7, 1) and
// shininess 128, which stay in force for whatever is drawn after them. They
// need the viewer's set-up (depth test, culling, lighting, GL_NORMALIZE). Each
// pass goes out in one call, a flower's for all its petals; nothing is
// flushed, as the frame's buffer swap presents it all.
//
// Both send only the triangles that can show (SurfaceFacing.h), of a coarser
// mesh where the shape is small on screen (SurfaceDetail.h), and return how
// many they sent.
#include "simulator/model/SimulationState.h"
#include "simulator/render/FlowerArrays.h"
#include "simulator/render/ScreenSize.h"

// What one surface sent: triangles, and the calls that drew them.
struct SurfaceSent {
  int Triangles = 0, Calls = 0;
};

// The leaf shape in the Front Leaf and Back Leaf colours, turned by LeafAngle
// and the wind (three draws of the random generator below the Wind position,
// made at every call), textured with the slot LeafTextureSlot when TextureOn.
// `screen` is the projection and viewport in force, read once per frame.
SurfaceSent DrawLeafSurface(SimulationState& s, const ScreenProjection& screen, double sx,
                            double sy, double sz);
inline SurfaceSent DrawLeafSurface(SimulationState& s, double sx, double sy, double sz) {
  return DrawLeafSurface(s, CurrentScreen(), sx, sy, sz);
}

// The flower shape PetalsDrawn(PetalCount) times around the y axis in the
// Front Flower and Back Flower colours (alpha 0.5), turned by FlowerAngle.
// `gathered` is working storage, kept by the caller.
SurfaceSent DrawFlowerSurface(SimulationState& s, const ScreenProjection& screen, double sx,
                              double sy, double sz, FlowerArrays& gathered);
inline SurfaceSent DrawFlowerSurface(SimulationState& s, double sx, double sy, double sz) {
  FlowerArrays gathered;
  return DrawFlowerSurface(s, CurrentScreen(), sx, sy, sz, gathered);
}
