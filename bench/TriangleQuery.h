#pragma once
// The triangles a drawing sends, counted by a GL_PRIMITIVES_GENERATED query
// around it. Needs the context that will draw to be current.
#include <GL/gl.h>
#include <GL/glext.h>

class TriangleQuery {
 public:
  TriangleQuery();
  ~TriangleQuery();
  TriangleQuery(const TriangleQuery&) = delete;
  TriangleQuery& operator=(const TriangleQuery&) = delete;

  void Begin();
  // The triangles since Begin(). The query counts each quad that GLU sends
  // once, so a drawing that sent `quads` of them passes their number, and
  // they count twice. -1 when the context has no queries.
  long long End(long long quads = 0);

 private:
  GLuint query_ = 0;
  PFNGLDELETEQUERIESPROC delete_ = nullptr;
  PFNGLBEGINQUERYPROC begin_ = nullptr;
  PFNGLENDQUERYPROC end_ = nullptr;
  PFNGLGETQUERYOBJECTUI64VPROC result_ = nullptr;
};
