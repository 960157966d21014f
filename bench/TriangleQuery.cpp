/*
 * Resolves the query entry points from the current Qt OpenGL context and creates one query object
 * only if all five resolve. If any is missing, query_ stays 0, Begin does nothing and End returns
 * -1.
 */
#include "bench/TriangleQuery.h"

#include <QOpenGLContext>

TriangleQuery::TriangleQuery() {
  auto* context = QOpenGLContext::currentContext();
  if (context == nullptr) return;
  auto gen = reinterpret_cast<PFNGLGENQUERIESPROC>(context->getProcAddress("glGenQueries"));
  delete_ = reinterpret_cast<PFNGLDELETEQUERIESPROC>(context->getProcAddress("glDeleteQueries"));
  begin_ = reinterpret_cast<PFNGLBEGINQUERYPROC>(context->getProcAddress("glBeginQuery"));
  end_ = reinterpret_cast<PFNGLENDQUERYPROC>(context->getProcAddress("glEndQuery"));
  result_ = reinterpret_cast<PFNGLGETQUERYOBJECTUI64VPROC>(context->getProcAddress("glGetQueryObjectui64v"));
  // The generating function is needed only here, so it is not kept.
  if (gen && delete_ && begin_ && end_ && result_) gen(1, &query_);
}

TriangleQuery::~TriangleQuery() {
  // query_ is non-zero only when delete_ was resolved.
  if (query_ != 0) delete_(1, &query_);
}

void TriangleQuery::Begin() {
  if (query_ != 0) begin_(GL_PRIMITIVES_GENERATED, query_);
}

long long TriangleQuery::End(long long quads) {
  if (query_ == 0) return -1;
  end_(GL_PRIMITIVES_GENERATED);
  GLuint64 primitives = 0;
  // GL_QUERY_RESULT waits until the count is available, so End blocks until the GPU has processed
  // the drawing.
  result_(query_, GL_QUERY_RESULT, &primitives);
  // For example, 1000 counted primitives plus 200 quads passed in gives 1200 triangles.
  return static_cast<long long>(primitives) + quads;
}
