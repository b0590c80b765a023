#pragma once
// 4x4 matrix helpers. Matrices act on column vectors: (A * B) * p applies B
// first. glm indexes them m[column][row].

#include "engine/math/Types.h"

namespace engine {

// Scale first, then rotate, then translate: T * R * S.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
Matrix4x4 TranslationMatrix(const Vector3& translation);
Matrix4x4 RotationMatrix(const Quaternion& rotation);
Matrix4x4 ScaleMatrix(const Vector3& scale);

// Point transformed with the full matrix, divided by w (projections
// included); w = 0 skips the divide.
Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point);
// Point transformed by an affine matrix (the bottom row is ignored); faster.
Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point);
// Direction transformed without translation.
Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector);
// Translation part of an affine matrix.
Vector3 GetPosition(const Matrix4x4& m);

// Inverse of m; a singular matrix (determinant 0) gives the zero matrix.
Matrix4x4 Inverse(const Matrix4x4& m);
Matrix4x4 Transpose(const Matrix4x4& m);
float Determinant(const Matrix4x4& m);

}  // namespace engine
