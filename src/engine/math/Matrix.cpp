/*
 * Builds transform matrices and applies them to points and directions, relying on glm's column
 * layout: columns 0 to 2 hold the rotated and scaled axes, column 3 the translation.
 */
#include "engine/math/Matrix.h"

namespace engine {

// The rotation should be of unit length, since the cast to a matrix does not normalise it.
Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    // Built directly: the rotation's columns scaled, then the translation column.
    const glm::mat3 r = glm::mat3_cast(rotation);
    Matrix4x4 m(1.0f);
    // Scaling whole columns equals multiplying by the scale matrix on the right, so the scale acts
    // along the local axes before the rotation.
    m[0] = Vector4(r[0] * scale.x, 0.0f);
    m[1] = Vector4(r[1] * scale.y, 0.0f);
    m[2] = Vector4(r[2] * scale.z, 0.0f);
    m[3] = Vector4(position, 1.0f);
    return m;
}

Matrix4x4 TranslationMatrix(const Vector3& translation) {
    Matrix4x4 m(1.0f);
    m[3] = Vector4(translation, 1.0f);
    return m;
}

Matrix4x4 RotationMatrix(const Quaternion& rotation) {
    return glm::mat4_cast(rotation);
}

Matrix4x4 ScaleMatrix(const Vector3& scale) {
    Matrix4x4 m(1.0f);
    m[0][0] = scale.x;
    m[1][1] = scale.y;
    m[2][2] = scale.z;
    return m;
}

Vector3 MultiplyPoint(const Matrix4x4& m, const Vector3& point) {
    const Vector4 v = m * Vector4(point, 1.0f);
    // Affine matrices give w = 1 here, so the divide changes only projected points.
    if (v.w == 0.0f)
        return Vector3(v);
    return Vector3(v) / v.w;
}

Vector3 MultiplyPoint3x4(const Matrix4x4& m, const Vector3& point) {
    return Vector3(m[0]) * point.x + Vector3(m[1]) * point.y + Vector3(m[2]) * point.z +
           Vector3(m[3]);
}

Vector3 MultiplyVector(const Matrix4x4& m, const Vector3& vector) {
    return Vector3(m[0]) * vector.x + Vector3(m[1]) * vector.y + Vector3(m[2]) * vector.z;
}

Vector3 GetPosition(const Matrix4x4& m) {
    return Vector3(m[3]);
}

Matrix4x4 Inverse(const Matrix4x4& m) {
    // The test is for exactly zero; a nearly singular matrix is still inverted and can yield very
    // large entries.
    if (glm::determinant(m) == 0.0f)
        return kMatrix4x4Zero;
    return glm::inverse(m);
}

Matrix4x4 Transpose(const Matrix4x4& m) {
    return glm::transpose(m);
}

float Determinant(const Matrix4x4& m) {
    return glm::determinant(m);
}

}  // namespace engine
