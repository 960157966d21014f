#pragma once
// A model-view matrix stack of our own, as deep as the plant needs. OpenGL's
// own stack may hold no more than 32 matrices, fewer than a deep plant opens.
// The matrices are column-major floats and the operations multiply on the
// right, like glTranslatef, glRotatef and glScalef, so that the top can be
// handed to glLoadMatrixf.
#include <array>
#include <cstddef>
#include <vector>

using Matrix4 = std::array<float, 16>;

Matrix4 IdentityMatrix();
// left x right.
Matrix4 Multiply(const Matrix4& left, const Matrix4& right);
// The turn of glRotatef: degrees about (x, y, z); the identity for no axis.
Matrix4 RotationMatrix(float angle, float x, float y, float z);

class MatrixStack {
 public:
  explicit MatrixStack(const Matrix4& base);

  // Only the base is left, the storage kept for the next frame.
  void Reset(const Matrix4& base);

  void Push();
  // The base matrix is never popped.
  void Pop();
  std::size_t Depth() const { return matrices_.size(); }

  void Translate(float x, float y, float z);
  // Angle in degrees about the axis (x, y, z), which need not be a unit vector.
  void Rotate(float angle, float x, float y, float z);
  void Scale(float x, float y, float z);

  const Matrix4& Top() const { return matrices_.back(); }

 private:
  void MultiplyTop(const Matrix4& right);
  std::vector<Matrix4> matrices_;
};
