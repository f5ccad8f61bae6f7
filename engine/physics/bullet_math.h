/*
 * Converts vectors, rotations and poses between the engine's types and Bullet's, component by
 * component, with no change of axes or units.
 */
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/physics_types.h"

namespace engine {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// The engine's quaternion takes w first, whereas Bullet's takes it last.
inline Quaternion FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline Pose FromBullet(const btTransform& t) { return {FromBullet(t.getOrigin()), FromBullet(t.getRotation())}; }

}  // namespace engine
